#pragma once

#include <QAccessible>

// What assistive technology reads of the plot window (PlotWindow): a window named by its title,
// and of the plot in it (PlotView): a list named "График", described by its points' count and
// span, with one item per point, "Строка 2: x = -2, y = 4".
QAccessibleInterface *CreatePlotAccessible(const QString &className, QObject *object);
