#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class QAbstractItemView;
class QAction;
class StringGridModel;

// The undo history of a string grid's texts: its steps, and the two commands Undo and Redo,
// whose shortcuts work wherever the focus is in the grid's window (a text editor with the focus
// keeps them for its own text).
//
// A step is one action of the user's. Every change of a cell is recorded (the model reports
// each one), and the changes made while a Step lives are one step, however many event loops
// run in between (an edit in place, a paste with its boxes). Changes made outside any Step, such
// as a program's own writes from a button's handler, are one step up to the next turn of the
// event loop. The row count belongs to a step that changed a text, when it changed while the
// step was open. What is written while the grid is not shown (its texts before the window first
// appears) is where the history starts, not a step.
//
// Undo and Redo first finish an edit in place, then put the texts (and the row count, by asking
// for it) back as they were, with nothing recorded meanwhile, scroll the first cell they changed
// into view and report one edit of it. The history holds at most StepLimit steps and about
// TextLimit characters of texts; the oldest go first, the newest is always kept. It is a list of
// our own, as QUndoStack bounds only the number of its commands.
class StringGridHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t StepLimit = 100;
    static constexpr qsizetype TextLimit = 16 << 20;

    // What the history must ask of its grid.
    struct Grid
    {
        std::function<void()> finishEditing;        // closes an open cell editor, unreported
        std::function<void(int rowCount)> needRows; // raises OnRowCountNeeded
        std::function<void(int column, int row)> reportEdit;
    };

    // Keeps the history's changes in one step for as long as it lives.
    class Step
    {
    public:
        explicit Step(StringGridHistory &history);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        StringGridHistory &history_;
    };

    StringGridHistory(QAbstractItemView &view, StringGridModel &model, Grid grid);

    QAction *UndoCommand() const { return undo_; }
    QAction *RedoCommand() const { return redo_; }

    void Undo();
    void Redo();

private:
    struct CellChange
    {
        int column;
        int row;
        QString before;
        QString after;
    };
    struct RecordedStep
    {
        QList<CellChange> cells; // in the order of their first change
        int rowsBefore;
        int rowsAfter;
        qsizetype characters;
    };
    struct OpenStep
    {
        QList<CellChange> cells; // `after` is read when the step closes
        QSet<QPoint> changedCells;
        int rowsBefore;
    };

    void CellChanged(int column, int row, const QString &before);
    void Open();
    void CloseUnlessHeld();
    void Close();
    void Push(RecordedStep step);
    enum class Texts
    {
        Before,
        After
    }; // of a step
    void Apply(const RecordedStep &step, Texts texts);
    void ScrollTo(const CellChange &change);
    bool Changing() const { return open_ && !open_->cells.isEmpty(); }
    void UpdateCommands();

    QAbstractItemView &view_;
    StringGridModel &model_;
    Grid grid_;
    QAction *undo_;
    QAction *redo_;
    std::deque<RecordedStep> steps_;
    std::size_t done_ = 0; // steps_[0, done_) can be undone, the rest redone
    qsizetype characters_ = 0;
    std::optional<OpenStep> open_;
    int holds_ = 0;
    bool applying_ = false;
};
