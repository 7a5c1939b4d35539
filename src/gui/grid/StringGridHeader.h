#pragma once

#include "GridCellPainter.h"

#include <QHeaderView>

// The fixed header row of a string grid: the texts of grid row 0 in cells of the fixed colour,
// drawn like the grid's data cells rather than as styled header buttons, at a fixed height, in
// the palette's text colour unless that is unreadable on the fixed colour. Its sections cannot
// be clicked, moved or resized.
class StringGridHeader : public QHeaderView
{
    Q_OBJECT

public:
    StringGridHeader(int height, QWidget *parent);

    void SetColor(const QColor &color);
    void SetCellPainter(const GridCellPainter &painter);

    // Its sections at the fixed height: Qt's hint would measure every section's text, and the
    // grid asks for it on every geometry pass (Qt 6.4.2).
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_;
    GridCellPainter cellPainter_;
};
