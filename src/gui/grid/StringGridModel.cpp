#include "StringGridModel.h"

#include <utility>

StringGridModel::StringGridModel(int columns, int gridRows, QObject *parent)
    : QAbstractTableModel(parent), columns_(columns), gridRows_(gridRows)
{
}

void StringGridModel::Write(int column, int row, const QString &text)
{
    QString before = std::exchange(Slot(column, row), text);
    // A write ends the cell's edit in place; the editor is then given the new text.
    if (IsEdited(column, row))
        before = *std::exchange(edited_, {}).text;
    emit CellChanged(column, row, before);
    Announce(column, row);
}

void StringGridModel::EditCell(int column, int row, const QString &editorText)
{
    if (column < 0 || row < 0)
        return;
    if (!IsEdited(column, row)) {
        FinishCellEdit();
        if (Stored(column, row) == editorText)
            return;
        Slot(column, row); // there to take the text back
        edited_ = {column, row, &editorText};
    }
    emit CellChanged(column, row, Stored(column, row));
    Announce(column, row);
}

void StringGridModel::FinishCellEdit()
{
    if (!edited_.text)
        return;
    const EditedCell edited = std::exchange(edited_, {});
    Slot(edited.column, edited.row) = *edited.text;
}

QString &StringGridModel::Slot(int column, int row)
{
    if (std::size_t(column) >= texts_.size())
        texts_.resize(std::size_t(column) + 1);
    std::vector<QString> &cells = texts_[std::size_t(column)];
    if (std::size_t(row) >= cells.size())
        cells.resize(std::size_t(row) + 1);
    return cells[std::size_t(row)];
}

void StringGridModel::Announce(int column, int row)
{
    if (column >= columns_ || row >= gridRows_)
        return;
    if (row == HeaderRow) {
        emit headerDataChanged(Qt::Horizontal, column, column);
        return;
    }
    const QModelIndex cell = CellIndex(column, row);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void StringGridModel::SetColumnCount(int count)
{
    if (edited_.text && edited_.column >= count)
        FinishCellEdit();
    if (count > columns_) {
        beginInsertColumns(QModelIndex(), columns_, count - 1);
        columns_ = count;
        endInsertColumns();
    } else if (count < columns_) {
        beginRemoveColumns(QModelIndex(), count, columns_ - 1);
        columns_ = count;
        endRemoveColumns();
    }
}

void StringGridModel::SetGridRowCount(int count)
{
    if (edited_.text && edited_.row >= count)
        FinishCellEdit();
    if (count > gridRows_) {
        beginInsertRows(QModelIndex(), gridRows_ - FirstDataRow, count - FirstDataRow - 1);
        gridRows_ = count;
        endInsertRows();
    } else if (count < gridRows_) {
        beginRemoveRows(QModelIndex(), count - FirstDataRow, gridRows_ - FirstDataRow - 1);
        gridRows_ = count;
        endRemoveRows();
    }
}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : gridRows_ - FirstDataRow;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return Cell(index.column(), GridRow(index));
}

bool StringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    SetCell(index.column(), GridRow(index), value.toString());
    return true;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return Cell(section, HeaderRow);
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}
