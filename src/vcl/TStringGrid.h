#pragma once

#include "Events.h"

#include <QTableView>

class StringGridModel;

// A grid of texts with one fixed header row. The cell store is independent of the row
// count: lowering it hides rows and keeps their texts, raising it shows them again. The
// program's own writes raise no events; the user's edits in place raise OnSetEditText.
class TStringGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(Published::TColor FixedColor READ FixedColor WRITE SetFixedColor)
    Q_PROPERTY(Published::TGridOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(TEventBase *OnSetEditText READ OnSetEditTextEvent CONSTANT)

public:
    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    QString Cells(int column, int row) const;
    void SetCells(int column, int row, const QString &text);

    int ColCount() const;
    void SetColCount(int count);
    int RowCount() const;
    void SetRowCount(int count); // a request below 1 becomes 1
    int FixedCols() const;
    void SetFixedCols(int count);
    TColor FixedColor() const;
    void SetFixedColor(TColor color);
    TGridOptions Options() const;
    void SetOptions(TGridOptions options);

    TSetEditEvent OnSetEditText;

private:
    TEventBase *OnSetEditTextEvent() { return &OnSetEditText; }

    StringGridModel *model_;
};
