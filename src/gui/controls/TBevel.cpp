#include "TBevel.h"

#include "gui/base/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {
// A line that only divides the controls: a separator to assistive technology.
QAccessibleInterface *CreateBevelAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String("TBevel"))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Separator);
}
} // namespace

TBevel::TBevel(QWidget *parent) : QWidget(parent)
{
    InstallAccessibleFactory<&CreateBevelAccessible>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

TBevelShape TBevel::Shape() const
{
    return shape_;
}

void TBevel::SetShape(TBevelShape shape)
{
    shape_ = shape;
    update();
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    switch (shape_) {
    case bsTopLine:
        // An etched line: a dark groove with its light edge below it.
        painter.fillRect(0, 0, width(), 1, palette().color(QPalette::Dark));
        painter.fillRect(0, 1, width(), 1, palette().color(QPalette::Light));
        break;
    }
}
