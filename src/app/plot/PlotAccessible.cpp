/*
 * Presents the plot to assistive technology as a list with one item per point. Qt asks
 * CreatePlotAccessible for an interface by class name; PlotAccessible then makes a PointAccessible
 * for an index when it is first requested and registers it with Qt, keeping the id. Neither class
 * stores point data: counts, texts and positions come from the PlotView at the time of the
 * question, so nothing has to be updated here when the table changes.
 */
#include "PlotAccessible.h"

#include "PlotPicture.h"
#include "PlotView.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace {

const QString PlotName = QStringLiteral("График");
constexpr double PointBox = 8; // the side of the square a point is reported to occupy

// One point of the plot, read afresh from the plot on every question, so that it never tells
// what the plot no longer shows: once the plot has fewer points it is gone.
class PointAccessible : public QAccessibleInterface
{
public:
    PointAccessible(PlotView *plot, int index) : plot_(plot), index_(index) {}

    // The QPointer turns null when the plot is destroyed, and the index can fall behind a shrunken
    // table. Both must be checked before the plot is asked about this point, as a screen reader
    // may hold on to an item for longer than either lasts.
    bool isValid() const override { return plot_ && index_ < plot_->Points().Points().size(); }
    // A point is no QObject, so Qt cannot find or clean up its interface through one; that is why
    // PlotAccessible registers and deletes these items itself.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return plot_ ? plot_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(plot_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? plot_->Points().Describe(index_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The picture gives the centre in the plot's own coordinates, while accessibility wants
        // screen coordinates. A point centred at (100, 50) becomes an 8 by 8 box from (96, 46),
        // which is then mapped to the screen.
        const QPointF centre = plot_->Picture().PointPosition(index_);
        const QRectF box(centre - QPointF(PointBox, PointBox) / 2, QSizeF(PointBox, PointBox));
        return QRect(plot_->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An item whose point is gone reports itself invisible, and turns visible again if the
        // table grows back to its index.
        state.invisible = !isValid();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<PlotView> plot_;
    int index_;
};

class PlotAccessible : public QAccessibleWidget
{
public:
    explicit PlotAccessible(PlotView *plot) : QAccessibleWidget(plot, QAccessible::List) {}
    // Registered interfaces belong to Qt's registry, so they are released by id and not with
    // delete; left out, they would stay registered after the plot is gone.
    ~PlotAccessible() override
    {
        for (const auto &[index, id] : points_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return PlotName;
        case QAccessible::Description:
            return Plot()->Description();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return int(Plot()->Points().Points().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // The same index must give the same interface each time, so that a client can recognise an
        // item it has seen. Registering on every call would also pile up entries in the registry.
        auto found = points_.find(index);
        if (found == points_.end()) {
            auto *point = new PointAccessible(Plot(), index);
            found = points_.emplace(index, QAccessible::registerAccessibleInterface(point)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Items made for a longer table stay in the map, so one that is found can still lie past
        // the present end; it then counts as no child.
        for (const auto &[index, id] : points_)
            if (QAccessible::accessibleInterface(id) == child)
                return index < childCount() ? index : -1;
        return -1;
    }

private:
    // The cast holds because the constructor accepts nothing but a PlotView.
    PlotView *Plot() const { return static_cast<PlotView *>(widget()); }

    // Made when first asked for, one per index, and kept while the plot lives.
    mutable std::map<int, QAccessible::Id> points_;
};

} // namespace

// Has the signature of a Qt accessibility factory. The casts rely on the class name alone, so
// these strings must match the names of the classes; a null answer lets Qt try its other
// factories.
QAccessibleInterface *CreatePlotAccessible(const QString &className, QObject *object)
{
    // A window of its own, which a plain widget is not to screen readers.
    if (className == QLatin1String("PlotWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("PlotView"))
        return new PlotAccessible(static_cast<PlotView *>(object));
    return nullptr;
}
