#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;
class QPainter;
class QStyleOption;
class QWidget;

// The colours of one cell as it is drawn.
struct CellColors
{
    QColor background;
    QColor text;
    QColor line;
};

// Draws one grid cell, header and data cells alike: the background, a 1-px grid line along the
// right and the bottom edge where the grid's options ask for one, and the text in one line from
// 2 px right of and below the top-left corner, clipped to the cell and never elided.
class GridCellPainter
{
public:
    GridCellPainter(bool verticalLine, bool horizontalLine)
        : verticalLine_(verticalLine), horizontalLine_(horizontalLine)
    {
    }

    // The colour of the grid lines: the one the widget's style gives tables.
    static QColor LineColor(const QStyleOption &option, const QWidget *widget);

    // The cell without its grid lines: where its text and its editor go.
    QRect Interior(const QRect &cell) const;
    // The size of a cell that shows all of `text`.
    QSize SizeFor(const QFontMetrics &metrics, const QString &text) const;

    void Paint(QPainter &painter, const QRect &cell, const QString &text,
               const CellColors &colors) const;
    // The mark of the current cell: a 1-px frame just inside its grid lines, clear of its text.
    void PaintFocusFrame(QPainter &painter, const QRect &cell, const QColor &color) const;

private:
    bool verticalLine_;
    bool horizontalLine_;
};
