#pragma once

#include "CellBlockText.h"
#include "StringGridHistory.h"
#include "StringGridModel.h"
#include "gui/base/Events.h"

#include <QTableView>

#include <memory>
#include <optional>

class StringGridBlockCommands;
class StringGridDelegate;
class StringGridEditor;
class StringGridHeader;

// A grid of texts with one fixed header row. The cell store is independent of the row
// count: lowering it hides rows and keeps their texts, raising it shows them again. The
// program's own writes raise no events; the user's edits in place raise OnSetEditText, on
// every change of the editor's text and when the editor closes, even when a lower row count
// closes it. The clipboard keys and the context menu copy, cut, paste and delete blocks of cells
// (see StringGridBlockCommands); a paste that needs more rows asks for them with
// OnRowCountNeeded. A text dropped on a row while no editor is open is pasted from that row;
// a drop that carries URLs is left to the window. Whatever changes the cells, the row count or
// the current cell, the user or the program, is told by the Qt signal Changed once the event
// that changed them is over.
// Ctrl+Z and its redo undo and redo the user's steps, wherever the focus is in the grid's window
// (see StringGridHistory); an edit in place, from the editor opening to its closing, is one step.
class TStringGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(Published::TColor FixedColor READ FixedColor WRITE SetFixedColor)
    Q_PROPERTY(Published::TGridOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(TEventBase *OnSetEditText READ OnSetEditTextEvent CONSTANT)
    Q_PROPERTY(TEventBase *OnRowCountNeeded READ OnRowCountNeededEvent CONSTANT)

public:
    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    // Inline: a recalculation reads and writes every row's cells.
    QString Cells(int column, int row) const { return model_->Cell(column, row); }
    void SetCells(int column, int row, const QString &text) { model_->SetCell(column, row, text); }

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

    // The grid row of the current cell, -1 when there is none; moving it keeps the column.
    int CurrentRow() const;
    void SetCurrentRow(int row);

    // Adds a group of table-wide commands to the end of the context menu (see
    // StringGridBlockCommands); the grid does not own them.
    void AddTableCommands(const QList<QAction *> &commands);
    // The header row and the data rows, each cell as it reads: what ReplaceRows replaces.
    CellBlock Rows() const;
    // Replaces the data rows by a table of `lines` lines as one edit of the user's, their count
    // asked for with OnRowCountNeeded; `firstRows` holds its first rows, at least as many as the
    // grid may have. An open editor is closed first, its text kept.
    void ReplaceRows(const CellBlock &firstRows, qsizetype lines);

    // While the returned scope lives, every change of the grid's texts, and of its row count, is
    // one step of its undo history, even across a dialog's event loop. Changes made from code
    // outside it are one step up to the next turn of the event loop.
    [[nodiscard]] StringGridHistory::Step UndoStep() { return StringGridHistory::Step(*history_); }

    TSetEditEvent OnSetEditText;
    TRowCountEvent OnRowCountNeeded;

    using QTableView::edit; // the slot edit(index), which the override below would hide

signals:
    // After the event in which cells, the row count or the current cell changed, once however
    // many changes it made. It is no event of the program's: its own writes emit it too.
    void Changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

protected slots:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // One user edit of a cell, as OnSetEditText reports it.
    struct CellEdit
    {
        int column;
        int row;
        QString text;
    };

    TEventBase *OnSetEditTextEvent() { return &OnSetEditText; }
    TEventBase *OnRowCountNeededEvent() { return &OnRowCountNeeded; }

    bool EditingAllowed() const { return options_.testFlag(goEditing); }
    void TellCurrentCellFocused();
    StringGridEditor *CurrentEditor() const;
    bool TakesDrop(const QDropEvent &event) const;
    bool TakesDropAt(const QDropEvent &event) const;
    static void AcceptAsCopy(QDropEvent &event);
    void PasteDropped(const QString &text, int row);
    void EditorTextEdited(StringGridEditor *editor);
    CellEdit FinishEditing(StringGridEditor *editor, QAbstractItemDelegate::EndEditHint hint);
    void Report(const CellEdit &edit);
    void NoteChange();
    void FinishOpenEditing();

    StringGridModel *model_;
    StringGridHeader *header_;
    StringGridDelegate *delegate_;
    StringGridHistory *history_;
    std::optional<StringGridHistory::Step> editStep_; // while an editor is open
    std::unique_ptr<StringGridBlockCommands> blockCommands_;
    TColor fixedColor_ = clBtnFace;
    TGridOptions options_;
    bool changeNoted_ = false;
};
