#include "StringGridHistory.h"

#include "StringGridModel.h"
#include "StringGridRows.h"
#include "gui/base/OutOfMemory.h"

#include <QAbstractItemView>
#include <QAction>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

namespace {
QAction *MakeCommand(QAbstractItemView &view, const QString &text, QKeySequence::StandardKey key,
                     QObject *parent)
{
    auto *action = new QAction(text, parent);
    action->setShortcuts(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    view.addAction(action);
    return action;
}
} // namespace

StringGridHistory::Step::Step(StringGridHistory &history) : history_(history)
{
    if (history_.holds_++ == 0 && !history_.open_)
        history_.Open();
}

StringGridHistory::Step::~Step()
{
    if (--history_.holds_ == 0)
        history_.Close();
}

StringGridHistory::StringGridHistory(QAbstractItemView &view, StringGridModel &model, Grid grid)
    : QObject(&view), view_(view), model_(model), grid_(std::move(grid)),
      undo_(MakeCommand(view, QStringLiteral("Отменить"), QKeySequence::Undo, this)),
      redo_(MakeCommand(view, QStringLiteral("Повторить"), QKeySequence::Redo, this))
{
    connect(&model_, &StringGridModel::CellChanged, this, &StringGridHistory::CellChanged);
    connect(undo_, &QAction::triggered, this,
            [this] { RunCommand(CommandKind::Other, &view_, [this] { Undo(); }); });
    connect(redo_, &QAction::triggered, this,
            [this] { RunCommand(CommandKind::Other, &view_, [this] { Redo(); }); });
}

void StringGridHistory::Undo()
{
    grid_.finishEditing();
    // A command still under way (in a box's event loop) has not made its step yet.
    if (holds_ > 0)
        return;
    Close();
    if (done_ == 0)
        return;
    --done_;
    Apply(steps_[done_], Texts::Before);
    UpdateCommands();
}

void StringGridHistory::Redo()
{
    grid_.finishEditing();
    if (holds_ > 0)
        return;
    Close();
    if (done_ == steps_.size())
        return;
    ++done_;
    Apply(steps_[done_ - 1], Texts::After);
    UpdateCommands();
}

void StringGridHistory::CellChanged(int column, int row, const QString &before)
{
    if (applying_ || !view_.isVisible())
        return;
    if (!open_) {
        Open();
        QTimer::singleShot(0, this, &StringGridHistory::CloseUnlessHeld);
    }
    // A cell keeps the text from before its first change.
    const qsizetype known = open_->changedCells.size();
    open_->changedCells.insert(QPoint(column, row));
    if (open_->changedCells.size() == known)
        return;
    open_->cells.append({column, row, before, {}});
    if (open_->cells.size() == 1)
        UpdateCommands();
}

void StringGridHistory::Open()
{
    open_.emplace(OpenStep{{}, {}, model_.GridRowCount()});
}

void StringGridHistory::CloseUnlessHeld()
{
    if (holds_ == 0)
        Close();
}

void StringGridHistory::Close()
{
    if (!open_)
        return;
    OpenStep open = *std::exchange(open_, std::nullopt);
    RecordedStep step{std::move(open.cells), open.rowsBefore, model_.GridRowCount(), 0};
    for (CellChange &change : step.cells)
        change.after = model_.Cell(change.column, change.row);
    step.cells.removeIf([](const CellChange &change) { return change.after == change.before; });
    for (const CellChange &change : std::as_const(step.cells))
        step.characters += change.before.size() + change.after.size();
    // The row count alone is no step: hidden rows keep their texts.
    if (!step.cells.isEmpty())
        Push(std::move(step));
    UpdateCommands();
}

void StringGridHistory::Push(RecordedStep step)
{
    for (auto redone = steps_.begin() + static_cast<std::ptrdiff_t>(done_); redone != steps_.end();
         ++redone)
        characters_ -= redone->characters;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    characters_ += step.characters;
    steps_.push_back(std::move(step));
    while (steps_.size() > StepLimit || (characters_ > TextLimit && steps_.size() > 1)) {
        characters_ -= steps_.front().characters;
        steps_.pop_front();
    }
    done_ = steps_.size();
}

void StringGridHistory::Apply(const RecordedStep &step, Texts texts)
{
    applying_ = true;
    const auto recordAgain = qScopeGuard([this] { applying_ = false; });
    if (step.rowsBefore != step.rowsAfter)
        grid_.needRows(texts == Texts::After ? step.rowsAfter : step.rowsBefore);
    for (const CellChange &change : step.cells)
        model_.SetCell(change.column, change.row,
                       texts == Texts::After ? change.after : change.before);
    const CellChange &first = step.cells.front();
    ScrollTo(first);
    grid_.reportEdit(first.column, first.row);
}

void StringGridHistory::ScrollTo(const CellChange &change)
{
    if (change.row >= FirstDataRow && change.row < model_.GridRowCount() &&
        change.column < model_.columnCount())
        view_.scrollTo(model_.CellIndex(change.column, change.row));
}

void StringGridHistory::UpdateCommands()
{
    undo_->setEnabled(Changing() || done_ > 0);
    redo_->setEnabled(!Changing() && done_ < steps_.size());
}
