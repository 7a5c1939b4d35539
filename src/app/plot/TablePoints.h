#pragma once

#include <QList>
#include <QString>

class TStringGrid;

// One row of the table as a point of the plot.
struct TablePoint
{
    int row;
    qint32 x;
    qint64 y;

    bool operator==(const TablePoint &) const = default;
};

// The points that the table's rows give, so that the plot never shows what the table does not:
// a row has its point when its x is a whole number and its y is the square that the
// recalculation writes for it. A row with an empty or bad x, or with a y left from before the
// recalculation stopped at a bad x above it, has none, and is counted.
class TablePoints
{
public:
    explicit TablePoints(const TStringGrid &grid);
    TablePoints() = default;

    const QList<TablePoint> &Points() const { return points_; }
    int RowsWithoutPoint() const { return rowsWithoutPoint_; }
    // The index of the point of grid row `row`, -1 when it has none.
    qsizetype IndexOfRow(int row) const;

    // What a screen reader reads of point i, "Строка 2: x = -2, y = 4".
    QString Describe(qsizetype i) const;

private:
    QList<TablePoint> points_;
    int rowsWithoutPoint_ = 0;
};
