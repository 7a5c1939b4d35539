#pragma once

#include "GridCellPainter.h"

#include <QHeaderView>

// The fixed header row of a string grid: the texts of grid row 0 in cells of the fixed colour,
// drawn like the grid's data cells rather than as styled header buttons, in the palette's text
// colour unless that is unreadable on the fixed colour. Its sections cannot be clicked, moved
// or resized.
class StringGridHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit StringGridHeader(QWidget *parent);

    void SetColor(const QColor &color);
    void SetCellPainter(const GridCellPainter &painter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_;
    GridCellPainter cellPainter_;
};
