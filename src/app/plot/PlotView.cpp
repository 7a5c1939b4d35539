/*
 * Shows the plot in a widget and writes the same plot to a file. No layout is kept between calls:
 * painting, hit tests and saving each build a PlotPicture from the stored points, the current row
 * and the widget's present size, font and palette, so that a click is tested against the same
 * geometry as was painted. SetPoints replaces the points and the row together and asks for a
 * repaint. A left click on a point goes out as RowPicked and leaves the row stored here as it was.
 */
#include "PlotView.h"

#include "PlotPicture.h"

#include "gui/base/ModalMessage.h"
#include "gui/base/Numbers.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImageWriter>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {
const QString SaveImageCaption = QStringLiteral("Сохранить изображение");
const QString SaveImageCommand = QStringLiteral("Сохранить изображение…");
const QString ImageFilters = QStringLiteral("Изображение PNG (*.png);;Рисунок SVG (*.svg)");
const QString SvgSuffix = QStringLiteral("svg");
const QString PngSuffix = QStringLiteral("png");
const QString SvgTitle = QStringLiteral("y(x)=x^2");
constexpr QSize PreferredSize(480, 360);

// The image holds `size` times the ratio in pixels, but is painted in the widget's own
// coordinates: at a ratio of 2, a plot of 480×360 gives 960×720 pixels. Returns an empty string
// when written, else the writer's reason.
QString SavePng(const PlotPicture &picture, QSize size, qreal pixelRatio, const QString &fileName)
{
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&image);
    picture.Paint(painter);
    // The painter has to let go of the image before it is written.
    painter.end();
    QImageWriter writer(fileName, "png");
    return writer.write(image) ? QString() : writer.errorString();
}
} // namespace

PlotView::PlotView(WriteSvg writeSvg, QWidget *parent)
    : QWidget(parent), writeSvg_(std::move(writeSvg))
{
    // Qt erases nothing before paintEvent with this set, so the picture has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The focus, for the menu key to reach the plot's menu.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(PreferredSize / 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

PlotView::~PlotView() = default;

void PlotView::SetPoints(const TablePoints &points, int currentRow)
{
    points_ = points;
    currentRow_ = currentRow;
    update();
    // The points are a screen reader's list and also feed the description, so both are announced,
    // and only after the new points are in place.
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

PlotPicture PlotView::Picture() const
{
    return PlotPicture(points_, currentRow_, size(), font(), palette());
}

QString PlotView::Description() const
{
    const QList<TablePoint> &points = points_.Points();
    QString description = QStringLiteral("Парабола y = x², точек: %1").arg(points.size());
    // Without points minmax_element would return the end iterator, which must not be dereferenced
    // below.
    if (points.isEmpty())
        return description;
    // The points lie in the order of their rows, not of x, so the span takes a search: x of -2, 4,
    // -3 gives -3 and 4.
    const auto [lowest, highest] =
        std::minmax_element(points.cbegin(), points.cend(),
                            [](const TablePoint &a, const TablePoint &b) { return a.x < b.x; });
    return description +
           QStringLiteral(", x от %1 до %2").arg(IntToStr(lowest->x), IntToStr(highest->x));
}

QString PlotView::SaveImage(const QString &fileName) const
{
    // The lambda below refers to this local picture, so the SVG writer must draw before it returns
    // and not keep the function.
    const PlotPicture picture = Picture();
    // Only the last suffix counts, in either case: "a.SVG" is written as SVG, "a.svg.png" as PNG.
    if (QFileInfo(fileName).suffix().compare(SvgSuffix, Qt::CaseInsensitive) == 0)
        return writeSvg_(fileName, size(), SvgTitle,
                         [&picture](QPainter &painter) { picture.Paint(painter); });
    return SavePng(picture, size(), devicePixelRatioF(), fileName);
}

QSize PlotView::sizeHint() const
{
    return PreferredSize;
}

bool PlotView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    if (const std::optional<qsizetype> point = Picture().PointAt(help->pos())) {
        QToolTip::showText(help->globalPos(), points_.Describe(*point), this);
    } else {
        // Away from the points, the tip of the last one must not stay.
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void PlotView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Picture().Paint(painter);
    // Drawn after the picture, which would otherwise cover it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PlotView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // PointAt gives an index among the points, not a grid row. When row 2 has no point, index 1 is
    // row 3, hence the look-up.
    if (const std::optional<qsizetype> point = Picture().PointAt(event->position()))
        emit RowPicked(points_.Points()[*point].row);
}

void PlotView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(SaveImageCommand, this, &PlotView::AskAndSaveImage);
    menu.exec(event->globalPos());
}

void PlotView::AskAndSaveImage()
{
    QString filter;
    QString fileName = QFileDialog::getSaveFileName(
        this, SaveImageCaption, QStringLiteral("График.png"), ImageFilters, &filter);
    if (fileName.isEmpty())
        return;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // Any other suffix is kept and the right one added, by the filter chosen in the dialog: "a"
    // under the SVG filter becomes "a.svg", "a.jpg" under the PNG one "a.jpg.png".
    if (suffix != SvgSuffix && suffix != PngSuffix)
        fileName += u'.' + (filter.contains(SvgSuffix) ? SvgSuffix : PngSuffix);
    const QString reason = SaveImage(fileName);
    if (!reason.isEmpty())
        ShowModalMessage(QMessageBox::Warning, SaveImageCaption,
                         QStringLiteral("Не удалось сохранить «%1»: %2").arg(fileName, reason),
                         this);
}
