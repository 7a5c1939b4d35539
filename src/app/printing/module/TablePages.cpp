/*
 * Splits a table into pages and paints them one after another, measuring everything in screen
 * pixels. PrintTablePages scales the painter up to the printer's resolution and the paper down by
 * the same factor; LayOut then finds how many rows fit, and PaintPage draws the header, its share
 * of the rows and the footer. The layout is made once, before the first page, because the footer
 * names the total.
 */
#include "TablePages.h"

#include "gui/grid/GridCellPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <numeric>

namespace {
// Between the last row and the footer, in lines of text.
constexpr int FooterGapLines = 1;

struct PageLayout
{
    QRect page;      // in screen pixels
    int rowsPerPage; // data rows
    int footerTop;
    int pages;
};

// For a page 1000 high with lines of 20, a header of 30 and rows of 25, the footer starts at 980,
// the body is 980 - 20 - 30 = 930 and holds 37 rows; 100 data rows then take (100 + 36) / 37 = 3
// pages. The lower limits of 1 keep the divisions defined and give a table without data one page.
PageLayout LayOut(const PrintedTable &table, const QRect &page)
{
    const int lineHeight = QFontMetrics(table.font).height();
    const int footerTop = page.bottom() + 1 - lineHeight;
    const int body = footerTop - FooterGapLines * lineHeight - page.top() - table.headerHeight;
    const int rowsPerPage = std::max(body / std::max(table.rowHeight, 1), 1);
    const auto dataRows = static_cast<int>(std::max<qsizetype>(table.rows.size() - 1, 0));
    const int pages = std::max((dataRows + rowsPerPage - 1) / rowsPerPage, 1);
    return {page, rowsPerPage, footerTop, pages};
}

void PaintRow(QPainter &painter, const PrintedTable &table, const QStringList &texts, QPoint at,
              int height, const CellColors &colors)
{
    const GridCellPainter cells(true, true);
    for (qsizetype column = 0; column < table.columnWidths.size(); ++column) {
        const int width = table.columnWidths[column];
        // A row with fewer texts than there are columns gets empty cells, as value() returns an
        // empty string past the end.
        cells.Paint(painter, QRect(at, QSize(width, height)), texts.value(column), colors);
        at.rx() += width;
    }
}

void PaintPage(QPainter &painter, const PrintedTable &table, const PageLayout &layout, int page)
{
    const CellColors header{table.headerBackground, table.headerText, table.line};
    const CellColors data{table.background, table.text, table.line};
    QPoint at = layout.page.topLeft();
    if (!table.rows.isEmpty())
        PaintRow(painter, table, table.rows.front(), at, table.headerHeight, header);
    // Moves down even when no header was drawn, as LayOut has set this height aside in any case.
    at.ry() += table.headerHeight;
    // Row 0 is the header, so data starts at 1. With 37 rows to a page, page index 1 takes rows 38
    // to 74; the last page stops at the table's end.
    const qsizetype first = 1 + qsizetype(page) * layout.rowsPerPage;
    const qsizetype end = std::min(first + layout.rowsPerPage, table.rows.size());
    for (qsizetype row = first; row < end; ++row) {
        PaintRow(painter, table, table.rows[row], at, table.rowHeight, data);
        at.ry() += table.rowHeight;
    }

    const QRect footer(layout.page.left(), layout.footerTop, layout.page.width(),
                       layout.page.bottom() + 1 - layout.footerTop);
    painter.setPen(table.text);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, table.title);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     QStringLiteral("Страница %1 из %2").arg(page + 1).arg(layout.pages));
}
} // namespace

void PrintTablePages(const PrintedTable &table, QPrinter &printer)
{
    QPainter painter(&printer);
    // The painter is inactive when the printer could not be started; nothing is printed then.
    if (!painter.isActive())
        return;
    // The page is drawn in the screen's pixels, scaled to the printer's.
    const qreal scale = qreal(printer.resolution()) / table.screenDpi;
    painter.scale(scale, scale);
    painter.setFont(table.font);
    // The printable area in printer pixels, brought back to screen ones: at 600 dpi against 96 the
    // scale is 6.25, and 4800 pixels become 768. The page starts at (0, 0) because the painter's
    // origin is already the corner of that area.
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution()).toRectF();
    const QRect page(QPoint(0, 0), (paper.size() / scale).toSize());
    const PageLayout layout = LayOut(table, page);
    for (int index = 0; index < layout.pages; ++index) {
        // The printer begins on its first page, so a new one is asked for only between pages.
        if (index > 0)
            printer.newPage();
        PaintPage(painter, table, layout, index);
    }
}
