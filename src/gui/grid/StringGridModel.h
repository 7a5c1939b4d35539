#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPoint>
#include <QString>

// The cells of a string grid, addressed (column, row) as the grid addresses them. Grid row 0 is
// the header and reaches the view as horizontal header data; grid row r > 0 is model row r - 1.
// The texts are kept apart from the row and column counts, which only decide what is shown, so
// cells outside the table keep their texts. A write announces just the cell it changed.
class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    StringGridModel(int columns, int rows, QObject *parent);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString &text);

    int ColCount() const { return columns_; }
    void SetColCount(int count);
    int RowCount() const { return rows_; }
    void SetRowCount(int count);

    QModelIndex CellIndex(int column, int row) const { return index(row - FirstDataRow, column); }
    static int GridRow(const QModelIndex &index) { return index.row() + FirstDataRow; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    static constexpr int HeaderRow = 0;
    static constexpr int FirstDataRow = 1;

    QHash<QPoint, QString> texts_; // keyed by (column, row)
    int columns_;
    int rows_;
};
