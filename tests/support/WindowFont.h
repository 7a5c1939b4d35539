#pragma once

// The font of the program's window, as its form names it; where that font is missing, the
// platform's sans serif stands in, as it does for the program.

#include <QFont>

inline QFont WindowFont(int pixelSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}
