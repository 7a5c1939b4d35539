/*
 * Turns the grid's rows into points by checking what the cells say. The constructor goes down from
 * the row under the header, squares each readable x and compares the result with the text of y. A
 * row either gives a point or adds to the count, and the points stay in row order.
 */
#include "TablePoints.h"

#include "core/Exception.h"
#include "gui/base/Numbers.h"
#include "gui/grid/TStringGrid.h"

#include <algorithm>
#include <optional>

namespace {
constexpr int ColumnX = 0;
constexpr int ColumnY = 1;
constexpr int FirstRow = 1;

std::optional<qint32> ReadX(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    try {
        return StrToInt(text);
    } catch (const core::EConvertError &) {
        return std::nullopt;
    }
}
} // namespace

TablePoints::TablePoints(const TStringGrid &grid)
{
    const int rows = grid.RowCount();
    for (int row = FirstRow; row < rows; ++row) {
        const std::optional<qint32> x = ReadX(grid.Cells(ColumnX, row));
        // Squared in 64 bits: 50000 gives 2500000000, which a qint32 cannot hold. The 0 for a
        // missing x is never stored, as the test below asks for x first.
        const qint64 y = x ? qint64{*x} * *x : 0;
        if (x && grid.Cells(ColumnY, row) == IntToStr(y))
            points_.append({row, *x, y});
        else
            ++rowsWithoutPoint_;
    }
}

qsizetype TablePoints::IndexOfRow(int row) const
{
    const auto found = std::find_if(points_.cbegin(), points_.cend(),
                                    [row](const TablePoint &point) { return point.row == row; });
    return found == points_.cend() ? -1 : found - points_.cbegin();
}

QString TablePoints::Describe(qsizetype i) const
{
    const TablePoint &point = points_[i];
    return QStringLiteral("Строка %1: x = %2, y = %3")
        .arg(point.row)
        .arg(IntToStr(point.x), IntToStr(point.y));
}
