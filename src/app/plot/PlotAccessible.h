#pragma once

#include <QAccessible>

// What assistive technology reads of the plot (PlotView): a list named "График", described
// by its points' count and span, with one item per point, "Строка 2: x = -2, y = 4".
QAccessibleInterface *CreatePlotAccessible(const QString &className, QObject *object);
