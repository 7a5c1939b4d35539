#pragma once

#include <QColor>

class QPalette;

// The colours of the plot, taken from the palette so that it follows light and dark desktops:
// its text contrasts with the background as text must (4.5:1), its curve, axes and points as
// graphics must (3:1), the grid lines only faintly.
struct PlotColors
{
    QColor background;
    QColor text;
    QColor gridLine;
    QColor curve;
    QColor point;
    QColor currentPoint;

    static PlotColors From(const QPalette &palette);
};
