#include "Colors.h"

#include <QApplication>
#include <QPalette>

QColor ColorToQColor(TColor color)
{
    const QPalette palette = QApplication::palette();
    switch (color) {
    case clBtnFace:
        return palette.color(QPalette::Window);
    case clWindow:
        return palette.color(QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::Text);
    default:
        return QColor::fromRgb(static_cast<QRgb>(color));
    }
}

bool IsSystemColor(TColor color)
{
    return color < 0;
}
