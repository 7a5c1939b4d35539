#pragma once

#include "CellBlockText.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringView>

#include <functional>

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QPoint;
class StringGridHistory;
class StringGridModel;

// The commands of a string grid that work on a block of cells, from its keys and from its context
// menu. Copy puts the selected block of cells (the current cell when nothing else is selected) on
// the clipboard as lines of tab-separated texts and as an HTML table; Cut copies, then empties
// the block; Delete empties it; Paste writes the clipboard's lines once from column 0 of the
// block's top row down, their tab-separated fields into the columns; Select all selects every
// data cell. The current cell and the selection stay where they are. A text dropped on a row is
// pasted from that row; a table read from elsewhere replaces the rows, their count becoming its
// own.
//
// A command that writes cells is one edit of the user's, reported once with OnSetEditText for
// the block's first cell; where the grid allows no editing there is none. A paste that runs past
// the last row first raises OnRowCountNeeded with the row count it needs; the lines that the
// table then still has no rows for are left out, and the user is told how many once the edit is
// reported. Each command that writes cells is one step of the grid's undo history, whose Undo and
// Redo head the menu.
class StringGridBlockCommands
{
public:
    // What the commands must ask of the grid whose view and cells they work on.
    struct Grid
    {
        std::function<bool()> editingAllowed;
        std::function<void(int rowCount)> needRows; // raises OnRowCountNeeded
        std::function<void(int column, int row, const QString &text)> reportEdit;
    };

    StringGridBlockCommands(QAbstractItemView &view, StringGridModel &model,
                            StringGridHistory &history, Grid grid);

    // Runs the command that `event` is the key of; false when it is none.
    bool RunKey(const QKeyEvent &event);
    // Writes the lines of `text` from column 0 of grid row `firstRow` down, as Paste does.
    void PasteText(QStringView text, int firstRow);
    // Writes the first rows of a table of `lines` lines from the first data row down, after
    // asking for exactly as many data rows; the cells of fields a row lacks are emptied.
    // `firstRows` need hold no more rows than the grid can have.
    void ReplaceRows(const CellBlock &firstRows, qsizetype lines);
    // Where the menu is opened: on the cells, whose block its commands take, or on the empty
    // space beside them, where it offers only the commands that act on no particular cell.
    enum class MenuPlace
    {
        OnCells,
        OffCells
    };

    // The menu opened at `position` on the screen: Undo and Redo; on the cells, the commands that
    // take a block; then Select all and the groups of table-wide commands, each after a separator.
    void ShowMenu(const QPoint &position, MenuPlace place);
    // Adds a group of commands that act on the whole table to the end of the menu. The grid does
    // not own them: they are actions of the window, whose shortcuts work wherever the focus is.
    void AddTableCommands(const QList<QAction *> &commands);

private:
    // Runs one of the commands below; one that runs out of memory ends alone (see RunCommand).
    void Run(void (StringGridBlockCommands::*command)());
    void Copy();
    void Cut();
    void Paste();
    void Delete();
    void SelectAll();

    bool EditingAllowed() const;
    QRect SelectedBlock() const; // columns across, grid rows down
    void Clear(const QRect &block);
    void NeedRows(qsizetype rowCount);
    qsizetype FittingLines(int firstRow, qsizetype lines) const;
    void WriteRows(int firstRow, const CellBlock &block, qsizetype lines);
    void ReportEdit(int column, int row);
    void TellLinesLeftOut(qsizetype lines);

    QAbstractItemView &view_;
    StringGridModel &model_;
    StringGridHistory &history_;
    Grid grid_;
    QList<QList<QPointer<QAction>>> tableCommands_;
};
