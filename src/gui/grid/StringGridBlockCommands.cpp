#include "StringGridBlockCommands.h"

#include "CellBlockText.h"
#include "StringGridHistory.h"
#include "StringGridModel.h"
#include "StringGridRows.h"
#include "gui/base/ModalMessage.h"
#include "gui/base/OutOfMemory.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

StringGridBlockCommands::StringGridBlockCommands(QAbstractItemView &view, StringGridModel &model,
                                                 StringGridHistory &history, Grid grid)
    : view_(view), model_(model), history_(history), grid_(std::move(grid))
{
}

bool StringGridBlockCommands::RunKey(const QKeyEvent &event)
{
    // Cut before Delete: Shift+Delete is a key of Cut.
    if (event.matches(QKeySequence::Copy))
        Run(&StringGridBlockCommands::Copy);
    else if (event.matches(QKeySequence::Cut))
        Run(&StringGridBlockCommands::Cut);
    else if (event.matches(QKeySequence::Paste))
        Run(&StringGridBlockCommands::Paste);
    else if (event.matches(QKeySequence::Delete))
        Run(&StringGridBlockCommands::Delete);
    else if (event.matches(QKeySequence::SelectAll))
        Run(&StringGridBlockCommands::SelectAll);
    else
        return false;
    return true;
}

void StringGridBlockCommands::ShowMenu(const QPoint &position, MenuPlace place)
{
    QMenu menu(&view_);
    menu.addAction(history_.UndoCommand());
    menu.addAction(history_.RedoCommand());
    menu.addSeparator();
    // Each command runs once the menu has closed, as it would from its key.
    std::vector<std::pair<QAction *, void (StringGridBlockCommands::*)()>> commands;
    const auto add = [&](const QString &text, QKeySequence::StandardKey key,
                         void (StringGridBlockCommands::*command)(), bool enabled) {
        QAction *action = menu.addAction(text);
        action->setShortcut(key);
        action->setEnabled(enabled);
        commands.emplace_back(action, command);
    };
    if (place == MenuPlace::OnCells) {
        const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
        add(QStringLiteral("Вырезать"), QKeySequence::Cut, &StringGridBlockCommands::Cut,
            EditingAllowed());
        add(QStringLiteral("Копировать"), QKeySequence::Copy, &StringGridBlockCommands::Copy, true);
        add(QStringLiteral("Вставить"), QKeySequence::Paste, &StringGridBlockCommands::Paste,
            EditingAllowed() && clipboard && clipboard->hasText());
        add(QStringLiteral("Удалить"), QKeySequence::Delete, &StringGridBlockCommands::Delete,
            EditingAllowed());
        menu.addSeparator();
    }
    add(QStringLiteral("Выделить всё"), QKeySequence::SelectAll,
        &StringGridBlockCommands::SelectAll, true);
    for (const QList<QPointer<QAction>> &group : std::as_const(tableCommands_)) {
        menu.addSeparator();
        for (QAction *command : group) {
            if (command)
                menu.addAction(command);
        }
    }

    const QAction *chosen = menu.exec(position);
    for (const auto &[action, command] : commands) {
        if (action == chosen)
            Run(command);
    }
}

void StringGridBlockCommands::Run(void (StringGridBlockCommands::*command)())
{
    RunCommand(command == &StringGridBlockCommands::Paste ? CommandKind::Insertion
                                                          : CommandKind::Other,
               &view_, [this, command] { (this->*command)(); });
}

void StringGridBlockCommands::AddTableCommands(const QList<QAction *> &commands)
{
    tableCommands_.append(QList<QPointer<QAction>>(commands.cbegin(), commands.cend()));
}

void StringGridBlockCommands::Copy()
{
    const QRect block = SelectedBlock();
    if (block.isEmpty())
        return;
    CellBlock cells;
    for (int row = block.top(); row <= block.bottom(); ++row) {
        QStringList texts;
        for (int column = block.left(); column <= block.right(); ++column)
            texts.append(model_.Cell(column, row));
        cells.append(texts);
    }
    auto data = std::make_unique<QMimeData>();
    data->setText(CellBlockToText(cells));
    data->setHtml(CellBlockToHtml(cells));
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void StringGridBlockCommands::Cut()
{
    if (!EditingAllowed())
        return;
    Copy();
    Clear(SelectedBlock());
}

void StringGridBlockCommands::Paste()
{
    if (!EditingAllowed())
        return;
    // As in a spreadsheet, from the top of the selection, not from the current cell where a
    // downward selection ended.
    const QRect selected = SelectedBlock();
    PasteText(QGuiApplication::clipboard()->text(),
              selected.isEmpty() ? FirstDataRow : selected.top());
}

void StringGridBlockCommands::PasteText(QStringView text, int firstRow)
{
    if (!EditingAllowed())
        return;
    const qsizetype lines = CountLines(text);
    if (lines == 0)
        return;
    const StringGridHistory::Step step(history_);
    if (firstRow + lines > model_.GridRowCount())
        NeedRows(firstRow + lines);
    const qsizetype fitting = FittingLines(firstRow, lines);
    WriteRows(firstRow, ReadCellBlock(text, fitting, model_.columnCount()), lines);
}

void StringGridBlockCommands::ReplaceRows(const CellBlock &firstRows, qsizetype lines)
{
    if (!EditingAllowed() || lines == 0)
        return;
    const StringGridHistory::Step step(history_);
    if (FirstDataRow + lines != model_.GridRowCount())
        NeedRows(FirstDataRow + lines);
    CellBlock block =
        firstRows.first(std::min(FittingLines(FirstDataRow, lines), firstRows.size()));
    for (QStringList &row : block)
        row.resize(model_.columnCount());
    WriteRows(FirstDataRow, block, lines);
}

void StringGridBlockCommands::Delete()
{
    if (EditingAllowed())
        Clear(SelectedBlock());
}

void StringGridBlockCommands::SelectAll()
{
    if (model_.rowCount() == 0 || model_.columnCount() == 0)
        return;
    const QItemSelection all(model_.index(0, 0),
                             model_.index(model_.rowCount() - 1, model_.columnCount() - 1));
    view_.selectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
}

bool StringGridBlockCommands::EditingAllowed() const
{
    return grid_.editingAllowed();
}

QRect StringGridBlockCommands::SelectedBlock() const
{
    QRect block;
    for (const QItemSelectionRange &range : view_.selectionModel()->selection())
        block |= QRect(QPoint(range.left(), StringGridModel::GridRow(range.topLeft())),
                       QPoint(range.right(), StringGridModel::GridRow(range.bottomRight())));
    const QModelIndex current = view_.currentIndex();
    if (block.isEmpty() && current.isValid())
        block = QRect(current.column(), StringGridModel::GridRow(current), 1, 1);
    return block;
}

void StringGridBlockCommands::Clear(const QRect &block)
{
    if (block.isEmpty())
        return;
    const StringGridHistory::Step step(history_);
    for (int row = block.top(); row <= block.bottom(); ++row) {
        for (int column = block.left(); column <= block.right(); ++column)
            model_.SetCell(column, row, QString());
    }
    ReportEdit(block.left(), block.top());
}

void StringGridBlockCommands::NeedRows(qsizetype rowCount)
{
    grid_.needRows(
        static_cast<int>(std::min<qsizetype>(rowCount, std::numeric_limits<int>::max())));
}

// The lines of `lines` that the grid has rows for from `firstRow` on.
qsizetype StringGridBlockCommands::FittingLines(int firstRow, qsizetype lines) const
{
    return std::clamp<qsizetype>(model_.GridRowCount() - firstRow, 0, lines);
}

// Writes `block` from column 0 of `firstRow` down as one edit, then tells how many of the
// `lines` it was cut from were left out.
void StringGridBlockCommands::WriteRows(int firstRow, const CellBlock &block, qsizetype lines)
{
    for (qsizetype line = 0; line < block.size(); ++line) {
        for (qsizetype field = 0; field < block[line].size(); ++field)
            model_.SetCell(static_cast<int>(field), firstRow + static_cast<int>(line),
                           block[line][field]);
    }
    if (!block.isEmpty())
        ReportEdit(0, firstRow);
    if (block.size() < lines)
        TellLinesLeftOut(lines - block.size());
}

void StringGridBlockCommands::ReportEdit(int column, int row)
{
    grid_.reportEdit(column, row, model_.Cell(column, row));
}

void StringGridBlockCommands::TellLinesLeftOut(qsizetype lines)
{
    // The program's title is the application's name. The focus goes back to the grid by name:
    // right after an error box the window may not be active again yet, and nothing has it.
    ShowModalMessage(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                     QStringLiteral("Не вставлено строк: %1 (в таблице не больше %2 строк).")
                         .arg(lines)
                         .arg(model_.rowCount()),
                     &view_);
}
