#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>

// The text of a one-line editor with its caret, selection and undo history, free of any
// widget. Positions count UTF-16 code units, as QString does. Consecutive typed characters,
// and consecutive deletions in one direction, undo as one step. The history holds at most
// UndoStepLimit steps and UndoTextLimit characters of removed and inserted text; the oldest
// steps go first, but the newest step is always kept.
class LineText
{
public:
    static constexpr std::size_t UndoStepLimit = 100;
    static constexpr qsizetype UndoTextLimit = 8 << 20;

    // How an edit came about, which decides whether it joins the step before it.
    enum class EditKind
    {
        Typing,
        DeletingBackward,
        DeletingForward,
        Other
    };

    // How `text` is shown: control characters and the like, which would show as boxes, as
    // spaces. Words and character clusters are those of the text as shown.
    static QString Shown(QStringView text);

    const QString &Text() const { return text_; }
    qsizetype Caret() const { return caret_; }
    qsizetype Anchor() const { return anchor_; }
    qsizetype SelectionStart() const { return std::min(caret_, anchor_); }
    qsizetype SelectionEnd() const { return std::max(caret_, anchor_); }
    bool HasSelection() const { return caret_ != anchor_; }
    QString SelectedText() const;
    bool AllSelected() const { return SelectionStart() == 0 && SelectionEnd() == text_.size(); }

    // Replaces the whole text, with the caret at its end, and forgets the history; the last
    // change is then the whole old text giving way to the new one.
    void SetText(const QString &text);
    // Moves the caret to `position` (clamped to the text); with `select`, the anchor stays.
    void MoveCaret(qsizetype position, bool select);
    void SetSelection(qsizetype anchor, qsizetype caret);

    // Replaces the selection, or inserts at the caret, with `text`.
    void Insert(const QString &text, EditKind kind = EditKind::Other);
    // Deletes the selection, or else the character before the caret (one code point, so that
    // a letter keeps its accents but the last) / the character cluster after it.
    void Backspace();
    void Delete();
    void RemoveSelection();
    // Replaces `length` characters from `start` with `text`; the caret goes after it.
    void Replace(qsizetype start, qsizetype length, const QString &text, EditKind kind);

    // Undo gives back the caret and selection from before the step; redo puts the caret after
    // the text it brings back, or gives back the selection that the next step to redo
    // replaced.
    bool CanUndo() const { return undone_ < steps_.size(); }
    bool CanRedo() const { return undone_ > 0; }
    void Undo();
    void Redo();
    std::size_t UndoSteps() const { return steps_.size() - undone_; }

    // Where the caret goes from `position` by one character cluster, or by one word as
    // Ctrl+arrows move: over a run of word characters or of separators, then over spaces.
    qsizetype NextCluster(qsizetype position) const;
    qsizetype PreviousCluster(qsizetype position) const;
    qsizetype NextWord(qsizetype position) const;
    qsizetype PreviousWord(qsizetype position) const;
    // The word a double click at `position` selects: [first, second).
    std::pair<qsizetype, qsizetype> WordAt(qsizetype position) const;

    // Whether the first strong character reads right to left; false without one.
    bool IsRightToLeft() const;

    // What the last edit, undo or redo changed: `removed` at `start` gave way to `inserted`.
    struct Change
    {
        qsizetype start = 0;
        QString removed;
        QString inserted;
    };
    const Change &LastChange() const { return lastChange_; }
    // Counts the changes of the text, so that a reader can tell whether it changed.
    quint64 Revision() const { return revision_; }

private:
    struct Step
    {
        qsizetype start;
        QString removed;
        QString inserted;
        qsizetype caretBefore;
        qsizetype anchorBefore;
        EditKind kind;
    };

    qsizetype PreviousCodePoint(qsizetype position) const;
    void Record(Step step);
    bool JoinsLastStep(const Step &step) const;
    void Apply(qsizetype start, const QString &removed, const QString &inserted);
    void UpdateFirstStrong(qsizetype start, qsizetype removed, qsizetype inserted);
    void Trim();

    QString text_;
    qsizetype caret_ = 0;
    qsizetype anchor_ = 0;
    // The history, oldest first; the last `undone_` steps were undone and can be redone.
    std::deque<Step> steps_;
    std::size_t undone_ = 0;
    qsizetype storedText_ = 0;
    // A caret moved since the last edit starts a new step.
    bool caretMovedSinceEdit_ = true;
    // Where the first strong character is, or -1 without one; kept up to date by each edit,
    // so that a long text is not scanned on every keystroke.
    qsizetype firstStrong_ = -1;
    Change lastChange_;
    quint64 revision_ = 0;
};
