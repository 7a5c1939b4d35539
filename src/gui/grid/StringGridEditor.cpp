#include "StringGridEditor.h"

#include "StringGridModel.h"

namespace {
// A line editor keeps its text 2 px in from the left but only 1 px down from the top.
constexpr QMargins TextMargins(0, 1, 0, 0);

// What a screen reader calls the editor: its cell, by the column's name and the grid's row.
QString CellName(const QModelIndex &cell)
{
    QString column = cell.model()->headerData(cell.column(), Qt::Horizontal).toString();
    if (column.isEmpty())
        column = QStringLiteral("столбец %1").arg(cell.column() + 1);
    return QStringLiteral("%1, строка %2").arg(column).arg(StringGridModel::GridRow(cell));
}
} // namespace

StringGridEditor::StringGridEditor(const QModelIndex &cell, QWidget *parent)
    : LineEditor(parent), cell_(cell)
{
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextMargins(TextMargins);
    setAccessibleName(CellName(cell));
    connect(this, &LineEditor::textEdited, this, [this] { emit CellEdited(this); });
}
