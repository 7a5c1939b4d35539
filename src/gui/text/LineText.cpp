#include "LineText.h"

#include <QTextBoundaryFinder>

namespace {

// Character clusters are found in a stretch of text around the caret, never in the whole of a
// long text; the stretch grows when a cluster reaches its edge.
constexpr qsizetype ClusterContext = 32;

// The characters that end a word, besides spaces, as the caret moves by words.
bool IsWordSeparator(QChar character)
{
    switch (character.unicode()) {
    case '.':
    case ',':
    case '?':
    case '!':
    case '@':
    case '#':
    case '$':
    case ':':
    case ';':
    case '-':
    case '<':
    case '>':
    case '[':
    case ']':
    case '(':
    case ')':
    case '{':
    case '}':
    case '=':
    case '/':
    case '+':
    case '%':
    case '&':
    case '^':
    case '*':
    case '\'':
    case '"':
    case '`':
    case '~':
    case '|':
    case '\\':
        return true;
    default:
        return false;
    }
}

// Characters that would show as boxes are shown as spaces, as Qt's line edit shows them.
QChar ShownCharacter(QChar character)
{
    const char16_t code = character.unicode();
    if ((code < 0x20 && code != u'\t') || code == QChar::LineSeparator ||
        code == QChar::ParagraphSeparator || code == QChar::ObjectReplacementCharacter)
        return u' ';
    return character;
}

// Words are found in the text as it is shown.
bool IsSpace(QChar character)
{
    return ShownCharacter(character).isSpace();
}

bool IsWordCharacter(QChar character)
{
    return !IsSpace(character) && !IsWordSeparator(character);
}

// The position of the first strong character (left to right or right to left) in
// text[from, to), or -1.
qsizetype FindStrong(const QString &text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        char32_t code = text[i].unicode();
        const bool pair =
            QChar::isHighSurrogate(code) && i + 1 < to && text[i + 1].isLowSurrogate();
        if (pair)
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
        switch (QChar::direction(code)) {
        case QChar::DirL:
        case QChar::DirR:
        case QChar::DirAL:
            return i;
        default:
            break;
        }
        // Its low surrogate alone would read as left to right.
        if (pair)
            ++i;
    }
    return -1;
}

} // namespace

QString LineText::Shown(QStringView text)
{
    QString shown = text.toString();
    for (QChar &character : shown)
        character = ShownCharacter(character);
    return shown;
}

QString LineText::SelectedText() const
{
    return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LineText::SetText(const QString &text)
{
    lastChange_ = {0, text_, text};
    text_ = text;
    caret_ = anchor_ = text_.size();
    steps_.clear();
    undone_ = 0;
    storedText_ = 0;
    caretMovedSinceEdit_ = true;
    firstStrong_ = FindStrong(text_, 0, text_.size());
    ++revision_;
}

void LineText::MoveCaret(qsizetype position, bool select)
{
    const qsizetype caret = std::clamp<qsizetype>(position, 0, text_.size());
    SetSelection(select ? anchor_ : caret, caret);
}

void LineText::SetSelection(qsizetype anchor, qsizetype caret)
{
    anchor = std::clamp<qsizetype>(anchor, 0, text_.size());
    caret = std::clamp<qsizetype>(caret, 0, text_.size());
    if (anchor == anchor_ && caret == caret_)
        return;
    anchor_ = anchor;
    caret_ = caret;
    caretMovedSinceEdit_ = true;
}

void LineText::Insert(const QString &text, EditKind kind)
{
    Replace(SelectionStart(), SelectionEnd() - SelectionStart(), text, kind);
}

void LineText::Backspace()
{
    if (HasSelection())
        RemoveSelection();
    else if (caret_ > 0)
        Replace(PreviousCodePoint(caret_), caret_ - PreviousCodePoint(caret_), QString(),
                EditKind::DeletingBackward);
}

void LineText::Delete()
{
    if (HasSelection())
        RemoveSelection();
    else if (caret_ < text_.size())
        Replace(caret_, NextCluster(caret_) - caret_, QString(), EditKind::DeletingForward);
}

void LineText::RemoveSelection()
{
    if (HasSelection())
        Replace(SelectionStart(), SelectionEnd() - SelectionStart(), QString(), EditKind::Other);
}

void LineText::Replace(qsizetype start, qsizetype length, const QString &text, EditKind kind)
{
    start = std::clamp<qsizetype>(start, 0, text_.size());
    length = std::clamp<qsizetype>(length, 0, text_.size() - start);
    if (length == 0 && text.isEmpty())
        return;
    Step step{start, text_.mid(start, length), text, caret_, anchor_, kind};
    Apply(step.start, step.removed, step.inserted);
    caret_ = anchor_ = start + text.size();
    Record(std::move(step));
    caretMovedSinceEdit_ = false;
}

void LineText::Undo()
{
    if (!CanUndo())
        return;
    ++undone_;
    const Step &step = steps_[steps_.size() - undone_];
    Apply(step.start, step.inserted, step.removed);
    caret_ = step.caretBefore;
    anchor_ = step.anchorBefore;
    caretMovedSinceEdit_ = true;
}

void LineText::Redo()
{
    if (!CanRedo())
        return;
    const Step &step = steps_[steps_.size() - undone_];
    --undone_;
    Apply(step.start, step.removed, step.inserted);
    caret_ = anchor_ = step.start + step.inserted.size();
    // Before a step that can still be redone and replaced a selection, the selection comes
    // back, so that redoing again replaces what it replaced.
    if (undone_ > 0) {
        const Step &next = steps_[steps_.size() - undone_];
        if (next.caretBefore != next.anchorBefore) {
            caret_ = next.caretBefore;
            anchor_ = next.anchorBefore;
        }
    }
    caretMovedSinceEdit_ = true;
}

void LineText::Record(Step step)
{
    while (undone_ > 0) {
        storedText_ -= steps_.back().removed.size() + steps_.back().inserted.size();
        steps_.pop_back();
        --undone_;
    }
    storedText_ += step.removed.size() + step.inserted.size();
    if (JoinsLastStep(step)) {
        Step &last = steps_.back();
        switch (step.kind) {
        case EditKind::Typing:
            last.inserted += step.inserted;
            break;
        case EditKind::DeletingBackward:
            last.start = step.start;
            last.removed.prepend(step.removed);
            break;
        case EditKind::DeletingForward:
            last.removed += step.removed;
            break;
        case EditKind::Other:
            break;
        }
    } else {
        steps_.push_back(std::move(step));
    }
    Trim();
}

bool LineText::JoinsLastStep(const Step &step) const
{
    if (caretMovedSinceEdit_ || steps_.empty() || step.kind == EditKind::Other ||
        steps_.back().kind != step.kind)
        return false;
    const Step &last = steps_.back();
    switch (step.kind) {
    case EditKind::Typing:
        return step.removed.isEmpty() && step.start == last.start + last.inserted.size();
    case EditKind::DeletingBackward:
        return last.inserted.isEmpty() && step.start + step.removed.size() == last.start;
    case EditKind::DeletingForward:
        return last.inserted.isEmpty() && step.start == last.start;
    case EditKind::Other:
        break;
    }
    return false;
}

void LineText::Trim()
{
    while (steps_.size() > 1 && (steps_.size() > UndoStepLimit || storedText_ > UndoTextLimit)) {
        storedText_ -= steps_.front().removed.size() + steps_.front().inserted.size();
        steps_.pop_front();
        undone_ = std::min(undone_, steps_.size());
    }
}

void LineText::Apply(qsizetype start, const QString &removed, const QString &inserted)
{
    text_.replace(start, removed.size(), inserted);
    UpdateFirstStrong(start, removed.size(), inserted.size());
    lastChange_ = {start, removed, inserted};
    ++revision_;
}

void LineText::UpdateFirstStrong(qsizetype start, qsizetype removed, qsizetype inserted)
{
    if (firstStrong_ >= 0 && firstStrong_ < start)
        return;
    if (firstStrong_ >= start + removed) {
        const qsizetype found = FindStrong(text_, start, start + inserted);
        firstStrong_ = found >= 0 ? found : firstStrong_ + inserted - removed;
    } else if (firstStrong_ < 0) {
        firstStrong_ = FindStrong(text_, start, start + inserted);
    } else {
        // The first strong character was removed: the next one may be anywhere after it.
        firstStrong_ = FindStrong(text_, start, text_.size());
    }
}

bool LineText::IsRightToLeft() const
{
    if (firstStrong_ < 0)
        return false;
    char32_t code = text_[firstStrong_].unicode();
    if (QChar::isHighSurrogate(code) && firstStrong_ + 1 < text_.size())
        code = QChar::surrogateToUcs4(text_[firstStrong_], text_[firstStrong_ + 1]);
    return QChar::direction(code) != QChar::DirL;
}

qsizetype LineText::NextCluster(qsizetype position) const
{
    const qsizetype size = text_.size();
    if (position >= size)
        return size;
    for (qsizetype context = ClusterContext;; context *= 4) {
        const qsizetype from = std::max<qsizetype>(0, position - context);
        const qsizetype to = std::min(size, position + context);
        // Clusters of the shown text: CR LF, shown as two spaces, is two.
        const QString shown = Shown(QStringView(text_).sliced(from, to - from));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
        finder.setPosition(position - from);
        const qsizetype next = finder.toNextBoundary();
        if (next >= 0 && (from + next < to || to == size))
            return from + next;
    }
}

qsizetype LineText::PreviousCluster(qsizetype position) const
{
    if (position <= 0)
        return 0;
    const qsizetype size = text_.size();
    position = std::min(position, size);
    for (qsizetype context = ClusterContext;; context *= 4) {
        const qsizetype from = std::max<qsizetype>(0, position - context);
        const qsizetype to = std::min(size, position + context);
        // Clusters of the shown text: CR LF, shown as two spaces, is two.
        const QString shown = Shown(QStringView(text_).sliced(from, to - from));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
        finder.setPosition(position - from);
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous > 0 || (previous == 0 && from == 0))
            return from + previous;
    }
}

qsizetype LineText::PreviousCodePoint(qsizetype position) const
{
    position = std::clamp<qsizetype>(position, 0, text_.size());
    if (position >= 2 && text_[position - 1].isLowSurrogate() &&
        text_[position - 2].isHighSurrogate())
        return position - 2;
    return std::max<qsizetype>(0, position - 1);
}

qsizetype LineText::NextWord(qsizetype position) const
{
    const qsizetype size = text_.size();
    qsizetype at = std::clamp<qsizetype>(position, 0, size);
    if (at < size && IsWordSeparator(text_[at])) {
        while (at < size && IsWordSeparator(text_[at]))
            ++at;
    } else {
        while (at < size && IsWordCharacter(text_[at]))
            ++at;
    }
    while (at < size && IsSpace(text_[at]))
        ++at;
    return at;
}

qsizetype LineText::PreviousWord(qsizetype position) const
{
    qsizetype at = std::clamp<qsizetype>(position, 0, text_.size());
    while (at > 0 && IsSpace(text_[at - 1]))
        --at;
    if (at > 0 && IsWordSeparator(text_[at - 1])) {
        while (at > 0 && IsWordSeparator(text_[at - 1]))
            --at;
    } else {
        while (at > 0 && IsWordCharacter(text_[at - 1]))
            --at;
    }
    return at;
}

std::pair<qsizetype, qsizetype> LineText::WordAt(qsizetype position) const
{
    const qsizetype next = std::min(position + 1, text_.size());
    const qsizetype first = PreviousWord(next);
    qsizetype last = NextWord(first);
    while (last > position && text_[last - 1].isSpace())
        --last;
    return {first, last};
}
