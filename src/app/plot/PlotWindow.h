#pragma once

#include "app/svg/SvgWriting.h"

#include <QWidget>

class PlotView;
class QLabel;
class TStringGrid;

// The window "График y(x)=x^2": the plot of the grid's table, which follows every change of
// the grid while it is open, and under it how many rows have no point. A click on a point makes
// its row the grid's current one. It belongs to the main window, opens beside it and closes
// with it; closing it alone changes nothing else.
class PlotWindow : public QWidget
{
    Q_OBJECT

public:
    // Opens the plot of `grid` beside `mainWindow`, saving SVG through `writeSvg`, or raises it
    // when it is open already.
    static void Open(QWidget &mainWindow, TStringGrid &grid, const WriteSvg &writeSvg);

    PlotView *Plot() const { return plot_; }
    QLabel *RowsWithoutPoint() const { return rowsWithoutPoint_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    PlotWindow(QWidget &mainWindow, TStringGrid &grid, const WriteSvg &writeSvg);
    void Follow();
    void Read();

    TStringGrid &grid_;
    PlotView *plot_;
    QLabel *rowsWithoutPoint_;
};
