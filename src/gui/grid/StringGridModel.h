#pragma once

#include "StringGridRows.h"

#include <QAbstractTableModel>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <vector>

// The cells of a string grid, addressed (column, row) as the grid addresses them. The header row
// reaches the view as horizontal header data; grid row r from FirstDataRow on is model row
// r - FirstDataRow. GridRowCount() counts the grid's rows, the header row among them; Qt's
// rowCount() counts the model's, the data rows only. Columns are the same for both.
// The texts are kept apart from the row and column counts, which only decide what is shown, so
// cells outside the table keep their texts; a cell at a negative address holds no text. A write
// announces just the cell it changed, and every change of a text, shown or not, is told with
// CellChanged.
// A cell edited in place is read from its editor: the model keeps only the text from before the
// edit, since a copy of the editor's text would make the editor's next key copy it whole (a
// long text, milliseconds on every key). The edit ends, and the cell owns its text again, with
// FinishCellEdit, a write of the cell, or the cell leaving the table.
class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    StringGridModel(int columns, int gridRows, QObject *parent);

    QString Cell(int column, int row) const { return Text(column, row); }
    // Inline, the comparison too: a recalculation mostly writes the short texts that its cells
    // already hold.
    void SetCell(int column, int row, const QString &text)
    {
        if (column < 0 || row < 0)
            return;
        const QString &held = Text(column, row);
        if (held.size() != text.size() || !std::equal(held.cbegin(), held.cend(), text.cbegin()))
            Write(column, row, text);
    }
    // The editor changed the cell's text to `editorText`, which must live until the edit ends.
    void EditCell(int column, int row, const QString &editorText);
    void FinishCellEdit();

    void SetColumnCount(int count);
    int GridRowCount() const { return gridRows_; }
    void SetGridRowCount(int count);

    QModelIndex CellIndex(int column, int row) const { return index(row - FirstDataRow, column); }
    static int GridRow(const QModelIndex &index) { return index.row() + FirstDataRow; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // `before`: for an edit in place, the text from before the edit.
    void CellChanged(int column, int row, const QString &before);

private:
    // Inline: a recalculation reads and writes every row's cells.
    const QString &Text(int column, int row) const
    {
        if (column < 0 || row < 0)
            return NoText;
        if (IsEdited(column, row))
            return *edited_.text;
        return Stored(column, row);
    }
    // A negative address, cast, falls outside too.
    const QString &Stored(int column, int row) const
    {
        if (std::size_t(column) >= texts_.size())
            return NoText;
        const std::vector<QString> &cells = texts_[std::size_t(column)];
        return std::size_t(row) < cells.size() ? cells[std::size_t(row)] : NoText;
    }

    // No cell is edited at a negative address.
    bool IsEdited(int column, int row) const
    {
        return column == edited_.column && row == edited_.row;
    }

    void Write(int column, int row, const QString &text);
    QString &Slot(int column, int row);
    void Announce(int column, int row);

    static inline const QString NoText;

    struct EditedCell
    {
        int column = -1;
        int row = -1;
        const QString *text = nullptr;
    };
    EditedCell edited_;

    // By column, then row: a recalculation reads and writes whole columns. A column grows to its
    // last written row and never shrinks, so that hidden rows keep their texts.
    std::vector<std::vector<QString>> texts_;
    int columns_;
    int gridRows_;
};
