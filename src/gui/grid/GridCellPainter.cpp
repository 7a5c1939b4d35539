#include "GridCellPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace {
constexpr int LineWidth = 1;
constexpr int TextOffset = 2;
} // namespace

QColor GridCellPainter::LineColor(const QStyleOption &option, const QWidget *widget)
{
    return QColor::fromRgba(static_cast<QRgb>(
        widget->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
}

QRect GridCellPainter::Interior(const QRect &cell) const
{
    return cell.adjusted(0, 0, verticalLine_ ? -LineWidth : 0, horizontalLine_ ? -LineWidth : 0);
}

QSize GridCellPainter::SizeFor(const QFontMetrics &metrics, const QString &text) const
{
    return QSize(TextOffset + metrics.horizontalAdvance(text) + (verticalLine_ ? LineWidth : 0),
                 TextOffset + metrics.height() + (horizontalLine_ ? LineWidth : 0));
}

void GridCellPainter::Paint(QPainter &painter, const QRect &cell, const QString &text,
                            const CellColors &colors) const
{
    const QRect interior = Interior(cell);
    painter.fillRect(interior, colors.background);
    if (verticalLine_)
        painter.fillRect(QRect(interior.right() + 1, cell.top(), LineWidth, cell.height()),
                         colors.line);
    if (horizontalLine_)
        painter.fillRect(QRect(cell.left(), interior.bottom() + 1, cell.width(), LineWidth),
                         colors.line);
    painter.setPen(colors.text);
    const QRect textArea = interior.adjusted(TextOffset, TextOffset, 0, 0);
    // Qt lays out all of a text to draw it, however little of it shows (Qt 6.4.2). Every character
    // that shows is at least a pixel wide, so no more characters than the cell has pixels can fit.
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     text.left(std::max(textArea.width(), 0)));
}

void GridCellPainter::PaintFocusFrame(QPainter &painter, const QRect &cell,
                                      const QColor &color) const
{
    const QRect interior = Interior(cell);
    const QRect inside = interior.adjusted(LineWidth, LineWidth, -LineWidth, -LineWidth);
    for (const QRect &edge :
         {QRect(interior.left(), interior.top(), interior.width(), LineWidth),
          QRect(interior.left(), inside.bottom() + 1, interior.width(), LineWidth),
          QRect(interior.left(), inside.top(), LineWidth, inside.height()),
          QRect(inside.right() + 1, inside.top(), LineWidth, inside.height())})
        painter.fillRect(edge, color);
}
