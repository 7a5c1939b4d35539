#include "ApplyKeyEvent.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <iterator>

namespace {

// The Windows key scheme moves the caret from a selection by one character; the others move
// it to the selection's edge. Its Redo is Ctrl+Y first.
bool WindowsKeyScheme()
{
    static const bool windows = QKeySequence::keyBindings(QKeySequence::Redo).value(0) ==
                                QKeySequence(Qt::CTRL | Qt::Key_Y);
    return windows;
}

// The key scheme of X11 pastes the primary selection with Ctrl+Shift+Insert.
bool PastesPrimarySelection(const QKeyEvent &event)
{
    return !WindowsKeyScheme() && event.key() == Qt::Key_Insert &&
           event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
}

// Format characters (joiners, direction marks) type with any modifiers; other text not with
// Ctrl or Ctrl+Shift, which on X11 still bring the key's character, but with AltGr, which
// comes as Ctrl+Alt.
bool IsTypedText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

} // namespace

void CopySelection(const LineText &text, KeyClipboard &clipboard)
{
    const QString selected = text.SelectedText();
    if (!selected.isEmpty())
        clipboard.SetText(selected);
}

void PasteClipboard(LineText &text, const KeyClipboard &clipboard, QClipboard::Mode mode)
{
    const QString pasted = clipboard.Text(mode);
    if (!pasted.isEmpty() || text.HasSelection())
        text.Insert(pasted);
}

bool ApplyKeyEvent(const QKeyEvent &event, LineText &text, KeyClipboard &clipboard)
{
    using Kind = LineText::EditKind;
    const bool leftToRight = !text.IsRightToLeft();
    const auto byCluster = [&text](bool select, int steps) {
        const qsizetype caret = text.Caret();
        text.MoveCaret(steps > 0 ? text.NextCluster(caret) : text.PreviousCluster(caret), select);
    };
    const auto byWord = [&text](bool select, bool forward) {
        const qsizetype caret = text.Caret();
        text.MoveCaret(forward ? text.NextWord(caret) : text.PreviousWord(caret), select);
    };
    const qsizetype size = text.Text().size();
    bool unknown = false;
    if (event.matches(QKeySequence::Undo)) {
        text.Undo();
    } else if (event.matches(QKeySequence::Redo)) {
        text.Redo();
    } else if (event.matches(QKeySequence::SelectAll)) {
        text.SetSelection(0, size);
    } else if (event.matches(QKeySequence::Copy)) {
        CopySelection(text, clipboard);
    } else if (event.matches(QKeySequence::Paste)) {
        PasteClipboard(text, clipboard,
                       PastesPrimarySelection(event) ? QClipboard::Selection
                                                     : QClipboard::Clipboard);
    } else if (event.matches(QKeySequence::Cut)) {
        if (text.HasSelection()) {
            CopySelection(text, clipboard);
            text.RemoveSelection();
        }
    } else if (event.matches(QKeySequence::DeleteEndOfLine)) {
        text.SetSelection(text.Caret(), size);
        CopySelection(text, clipboard);
        text.RemoveSelection();
    } else if (event.matches(QKeySequence::MoveToStartOfLine) ||
               event.matches(QKeySequence::MoveToStartOfBlock)) {
        text.MoveCaret(0, false);
    } else if (event.matches(QKeySequence::MoveToEndOfLine) ||
               event.matches(QKeySequence::MoveToEndOfBlock)) {
        text.MoveCaret(size, false);
    } else if (event.matches(QKeySequence::SelectStartOfLine) ||
               event.matches(QKeySequence::SelectStartOfBlock)) {
        text.MoveCaret(0, true);
    } else if (event.matches(QKeySequence::SelectEndOfLine) ||
               event.matches(QKeySequence::SelectEndOfBlock)) {
        text.MoveCaret(size, true);
    } else if (event.matches(QKeySequence::MoveToNextChar)) {
        if (text.HasSelection() && !WindowsKeyScheme())
            text.MoveCaret(text.SelectionEnd(), false);
        else
            byCluster(false, leftToRight ? 1 : -1);
    } else if (event.matches(QKeySequence::SelectNextChar)) {
        byCluster(true, leftToRight ? 1 : -1);
    } else if (event.matches(QKeySequence::MoveToPreviousChar)) {
        if (text.HasSelection() && !WindowsKeyScheme())
            text.MoveCaret(text.SelectionStart(), false);
        else
            byCluster(false, leftToRight ? -1 : 1);
    } else if (event.matches(QKeySequence::SelectPreviousChar)) {
        byCluster(true, leftToRight ? -1 : 1);
    } else if (event.matches(QKeySequence::MoveToNextWord)) {
        byWord(false, leftToRight);
    } else if (event.matches(QKeySequence::MoveToPreviousWord)) {
        byWord(false, !leftToRight);
    } else if (event.matches(QKeySequence::SelectNextWord)) {
        byWord(true, leftToRight);
    } else if (event.matches(QKeySequence::SelectPreviousWord)) {
        byWord(true, !leftToRight);
    } else if (event.matches(QKeySequence::Delete)) {
        text.Delete();
    } else if (event.matches(QKeySequence::DeleteEndOfWord)) {
        byWord(true, true);
        text.RemoveSelection();
    } else if (event.matches(QKeySequence::DeleteStartOfWord)) {
        byWord(true, false);
        text.RemoveSelection();
    } else if (event.matches(QKeySequence::DeleteCompleteLine)) {
        text.SetSelection(0, size);
        CopySelection(text, clipboard);
        text.RemoveSelection();
    } else if (event.key() == Qt::Key_Backspace) {
        if (event.modifiers() & Qt::ControlModifier) {
            byWord(true, false);
            text.RemoveSelection();
        } else {
            text.Backspace();
        }
    } else {
        unknown = true;
    }
    if (unknown && IsTypedText(event)) {
        text.Insert(event.text(), Kind::Typing);
        unknown = false;
    }
    return !unknown;
}

bool OverridesShortcuts(const QKeyEvent &event)
{
    static constexpr QKeySequence::StandardKey EditingKeys[] = {
        QKeySequence::Copy,
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Redo,
        QKeySequence::Undo,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectAll,
        QKeySequence::SelectEndOfDocument,
        QKeySequence::DeleteCompleteLine,
    };
    const bool editing = std::any_of(std::begin(EditingKeys), std::end(EditingKeys),
                                     [&event](auto standard) { return event.matches(standard); });
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
                       modifiers == Qt::KeypadModifier;
    const int code = event.key();
    return editing ||
           (plain && (code < Qt::Key_Escape || code == Qt::Key_Delete || code == Qt::Key_Home ||
                      code == Qt::Key_End || code == Qt::Key_Backspace || code == Qt::Key_Left ||
                      code == Qt::Key_Right));
}
