#pragma once

#include "AxisTicks.h"
#include "PlotColors.h"
#include "TablePoints.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <optional>

class QFontMetricsF;
class QPainter;
class QPalette;

// The plot of y = x² laid out in a given size: the curve over the span of the table's x (at
// least -10 to 10) and y from 0 up to the curve's top, axes with ticks at round values, grid
// lines, and the table's points with the current row's marked. Widgets, images and drawings
// are painted from the same picture, so that they show the same thing.
class PlotPicture
{
public:
    PlotPicture(const TablePoints &points, int currentRow, QSizeF size, const QFont &font,
                const QPalette &palette);

    void Paint(QPainter &painter) const;

    QPointF PointPosition(qsizetype i) const;
    // The point under `position`, if any: the nearest within reach of the pointer.
    std::optional<qsizetype> PointAt(QPointF position) const;

    const PlotColors &Colors() const { return colors_; }
    const QStringList &XLabels() const { return xLabels_; }
    const QStringList &YLabels() const { return yLabels_; }
    // Where each tick label is drawn, the x axis's first.
    QList<QRectF> LabelRects() const;

private:
    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    void LayOutYAxis(const QFontMetricsF &metrics, QSizeF size);
    void LayOutXAxis(const QFontMetricsF &metrics);

    TablePoints points_;
    int currentRow_;
    QSizeF size_;
    QFont font_;
    PlotColors colors_;
    double lowX_;
    double highX_;
    double highY_;
    QRectF area_; // where the axes meet and the curve lies
    QRectF data_; // the area less room for the points at its edges
    QList<double> xTicks_;
    QList<double> yTicks_;
    QStringList xLabels_;
    QStringList yLabels_;
};
