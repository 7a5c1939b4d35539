/*
 * Lays out and paints the curve y = x² with the table's points on it, and finds the point under a
 * position. The constructor does the whole layout: the ranges of both axes, then the y axis, whose
 * label widths fix the plot area, then the x axis within it. Painting, hit testing and label
 * placement all read that layout and share ToPixelX and ToPixelY, so what is drawn and what is
 * found agree. Nothing is recomputed later: another size, font or palette needs a new PlotPicture.
 */
#include "PlotPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {
constexpr double LeastSpan = 10; // the x axis shows at least -10 to 10
constexpr double PointRadius = 3.5;
constexpr double CurrentPointRadius = 6;
constexpr double PointReach = 8; // how near the pointer must come to a point
constexpr double TickLength = 4;
constexpr double LabelGap = 3;
// A current point at the edge of the range keeps its whole circle inside the area, with 2 pixels
// to spare.
constexpr double EdgeRoom = CurrentPointRadius + 2;
// Plain y labels as long as this; longer ones in powers of ten.
const QString LongestPlainY = QStringLiteral("10000000");
const QString ShortestPower = QStringLiteral("1·10⁹");

double Widest(const QStringList &labels, const QFontMetricsF &metrics)
{
    double widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}

QStringList Labels(const AxisTicks &ticks, bool power)
{
    QStringList labels;
    for (const double value : ticks.Values())
        labels.append(power ? ticks.PowerLabel(value) : AxisTicks::PlainLabel(value));
    return labels;
}
} // namespace

PlotPicture::PlotPicture(const TablePoints &points, int currentRow, QSizeF size, const QFont &font,
                         const QPalette &palette)
    : points_(points), currentRow_(currentRow), size_(size), font_(font),
      colors_(PlotColors::From(palette)), lowX_(-LeastSpan), highX_(LeastSpan)
{
    for (const TablePoint &point : points.Points()) {
        lowX_ = std::min(lowX_, double(point.x));
        highX_ = std::max(highX_, double(point.x));
    }
    // The larger square of the two ends is the highest the curve gets: -20 to 10 gives 400. Being
    // at least 100, it is safe to divide by, as is the x span of at least 20. The products are
    // taken in double, where the square of a large x does not overflow.
    highY_ = std::max(lowX_ * lowX_, highX_ * highX_);
    const QFontMetricsF metrics(font_);
    // Must come before the x axis, which measures its labels against the width of data_ set here.
    LayOutYAxis(metrics, size);
    LayOutXAxis(metrics);
}

void PlotPicture::LayOutYAxis(const QFontMetricsF &metrics, QSizeF size)
{
    const double line = metrics.height();
    const double top = line;
    const double bottom = size.height() - line - TickLength - LabelGap;
    // One mark for every two and a half lines of text. At a height of 400 and a line of 16, the
    // area runs from 16 to 377, giving 361 / 40, so at most 9 marks; for 0 to 100 that makes a
    // step of 20 and six ticks.
    const int most = std::max(2, int((bottom - top) / (2.5 * line)));
    const AxisTicks ticks(0, highY_, most);
    yLabels_ = Labels(ticks, false);
    // The labels change form all together, so one axis does not mix long plain numbers with
    // powers.
    if (Widest(yLabels_, metrics) > metrics.horizontalAdvance(LongestPlainY))
        yLabels_ = Labels(ticks, true);
    yTicks_ = ticks.Values();
    const double left = Widest(yLabels_, metrics) + TickLength + 2 * LabelGap;
    const double right = size.width() - std::max(line, metrics.horizontalAdvance(u'0') * 3);
    // Keeps the area at least one pixel wide and high when the widget is too small for its labels.
    area_ =
        QRectF(QPointF(left, top), QPointF(std::max(right, left + 1), std::max(bottom, top + 1)));
    // No room is taken at the bottom, so y = 0 lies exactly on the x axis line.
    data_ = area_.adjusted(EdgeRoom, EdgeRoom, -EdgeRoom, 0);
}

void PlotPicture::LayOutXAxis(const QFontMetricsF &metrics)
{
    // As many ticks as leave room between their labels, plain where they fit: from as many as
    // labels as narrow as those at the ends, or as a power of ten, would leave room for, down.
    const double narrowest = std::min({metrics.horizontalAdvance(AxisTicks::PlainLabel(lowX_)),
                                       metrics.horizontalAdvance(AxisTicks::PlainLabel(highX_)),
                                       metrics.horizontalAdvance(ShortestPower)});
    // For -10 to 10 over 400 pixels, with "10" 14 wide and "-10" 18, the search starts at 21
    // marks. Their step of 1 leaves 20 - 6 = 14 pixels, too few for "-10"; 20 marks give a step of
    // 2 and 34 pixels, which fits. If even two marks do not fit, the last attempt's power labels
    // stand.
    for (int most = std::max(2, int(data_.width() / (narrowest + 2 * LabelGap)) + 1); most >= 2;
         --most) {
        const AxisTicks ticks(lowX_, highX_, most);
        // The pixels between neighbouring ticks, less a gap on either side of a label.
        const double room = ticks.Step() / (highX_ - lowX_) * data_.width() - 2 * LabelGap;
        xTicks_ = ticks.Values();
        xLabels_ = Labels(ticks, false);
        if (Widest(xLabels_, metrics) <= room)
            return;
        xLabels_ = Labels(ticks, true);
        if (Widest(xLabels_, metrics) <= room)
            return;
    }
}

double PlotPicture::ToPixelX(double x) const
{
    return data_.left() + (x - lowX_) / (highX_ - lowX_) * data_.width();
}

// Pixel rows count downwards, so the height is subtracted from the bottom: with a top value of
// 100, y = 25 lies a quarter of the way up.
double PlotPicture::ToPixelY(double y) const
{
    return data_.bottom() - y / highY_ * data_.height();
}

QPointF PlotPicture::PointPosition(qsizetype i) const
{
    const TablePoint &point = points_.Points()[i];
    return QPointF(ToPixelX(point.x), ToPixelY(double(point.y)));
}

std::optional<qsizetype> PlotPicture::PointAt(QPointF position) const
{
    std::optional<qsizetype> nearest;
    // Starts at the reach, so a point farther than 8 pixels never qualifies. As equal distances
    // also pass, the later of two points at the same place wins.
    double nearestDistance = PointReach;
    for (qsizetype i = 0; i < points_.Points().size(); ++i) {
        const QPointF offset = PointPosition(i) - position;
        const double distance = std::hypot(offset.x(), offset.y());
        if (distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// All x labels come first, then all y labels; Paint joins the texts in the same order and pairs
// them by index.
QList<QRectF> PlotPicture::LabelRects() const
{
    const QFontMetricsF metrics(font_);
    QList<QRectF> rects;
    for (qsizetype i = 0; i < xTicks_.size(); ++i) {
        const double width = metrics.horizontalAdvance(xLabels_[i]);
        rects.append(QRectF(ToPixelX(xTicks_[i]) - width / 2,
                            area_.bottom() + TickLength + LabelGap, width, metrics.height()));
    }
    for (qsizetype i = 0; i < yTicks_.size(); ++i) {
        const double width = metrics.horizontalAdvance(yLabels_[i]);
        rects.append(QRectF(area_.left() - TickLength - LabelGap - width,
                            ToPixelY(yTicks_[i]) - metrics.height() / 2, width, metrics.height()));
    }
    return rects;
}

void PlotPicture::Paint(QPainter &painter) const
{
    // Saved here and restored at the end, so the caller's pen, brush, font and hints survive. What
    // is painted later covers what came before: grid, axes, labels, curve, points.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font_);
    painter.fillRect(QRectF(QPointF(), size_), colors_.background);

    painter.setPen(QPen(colors_.gridLine, 1));
    for (const double x : xTicks_)
        painter.drawLine(QPointF(ToPixelX(x), area_.top()), QPointF(ToPixelX(x), area_.bottom()));
    for (const double y : yTicks_)
        painter.drawLine(QPointF(area_.left(), ToPixelY(y)), QPointF(area_.right(), ToPixelY(y)));

    painter.setPen(QPen(colors_.text, 1));
    painter.drawLine(area_.bottomLeft(), area_.bottomRight());
    painter.drawLine(area_.bottomLeft(), area_.topLeft());
    if (lowX_ < 0 && highX_ > 0)
        painter.drawLine(QPointF(ToPixelX(0), area_.top()), QPointF(ToPixelX(0), area_.bottom()));
    for (const double x : xTicks_)
        painter.drawLine(QPointF(ToPixelX(x), area_.bottom()),
                         QPointF(ToPixelX(x), area_.bottom() + TickLength));
    for (const double y : yTicks_)
        painter.drawLine(QPointF(area_.left() - TickLength, ToPixelY(y)),
                         QPointF(area_.left(), ToPixelY(y)));
    const QList<QRectF> labelRects = LabelRects();
    const QStringList labels = xLabels_ + yLabels_;
    for (qsizetype i = 0; i < labels.size(); ++i)
        painter.drawText(labelRects[i], Qt::AlignCenter | Qt::TextDontClip, labels[i]);

    // The curve through every pixel column of the data area: the true x², not the points.
    QPolygonF curve;
    // One sample more than there are pixel columns, so both ends are hit: a width of 400 gives 401
    // samples, the first at lowX_ and the last at highX_. The minimum of 2 keeps the division
    // below from being by zero.
    const int columns = std::max(2, int(std::ceil(data_.width())) + 1);
    for (int column = 0; column < columns; ++column) {
        const double x = lowX_ + (highX_ - lowX_) * column / (columns - 1);
        curve.append(QPointF(ToPixelX(x), ToPixelY(x * x)));
    }
    painter.setPen(QPen(colors_.curve, 2));
    painter.drawPolyline(curve);

    painter.setPen(Qt::NoPen);
    painter.setBrush(colors_.point);
    // Negative when the current row has no point; then all points are drawn alike. Otherwise the
    // loop skips the current one, which is drawn last so that no neighbour covers it.
    const qsizetype current = points_.IndexOfRow(currentRow_);
    for (qsizetype i = 0; i < points_.Points().size(); ++i)
        if (i != current)
            painter.drawEllipse(PointPosition(i), PointRadius, PointRadius);
    if (current >= 0) {
        painter.setPen(QPen(colors_.text, 1.5));
        painter.setBrush(colors_.currentPoint);
        painter.drawEllipse(PointPosition(current), CurrentPointRadius, CurrentPointRadius);
    }
    painter.restore();
}
