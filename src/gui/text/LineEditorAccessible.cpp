#include "LineEditorAccessible.h"

#include "LineEditor.h"

#include <algorithm>

QAccessibleInterface *CreateLineEditorAccessible(const QString &, QObject *object)
{
    if (auto *editor = qobject_cast<LineEditor *>(object))
        return new LineEditorAccessible(editor);
    return nullptr;
}

LineEditorAccessible::LineEditorAccessible(LineEditor *editor)
    : QAccessibleWidget(editor, QAccessible::EditableText)
{
}

LineEditor *LineEditorAccessible::Editor() const
{
    return static_cast<LineEditor *>(widget());
}

void *LineEditorAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditorAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return Editor()->text();
    return QAccessibleWidget::text(kind);
}

void LineEditorAccessible::setText(QAccessible::Text kind, const QString &text)
{
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    Editor()->selectAll();
    Editor()->insert(text);
}

QAccessible::State LineEditorAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void LineEditorAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Editor()->hasSelectedText())
        return;
    *startOffset = Editor()->selectionStart();
    *endOffset = Editor()->selectionEnd();
}

int LineEditorAccessible::selectionCount() const
{
    return Editor()->hasSelectedText() ? 1 : 0;
}

void LineEditorAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditorAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Editor()->deselect();
}

void LineEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Editor()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditorAccessible::cursorPosition() const
{
    return Editor()->cursorPosition();
}

void LineEditorAccessible::setCursorPosition(int position)
{
    Editor()->setCursorPosition(position);
}

QString LineEditorAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return Editor()->Content().Text().mid(startOffset, endOffset - startOffset);
}

int LineEditorAccessible::characterCount() const
{
    return static_cast<int>(Editor()->Content().Text().size());
}

QRect LineEditorAccessible::characterRect(int offset) const
{
    const QRect rect = Editor()->CharacterRect(offset);
    return rect.isNull() ? QRect() : QRect(Editor()->mapToGlobal(rect.topLeft()), rect.size());
}

int LineEditorAccessible::offsetAtPoint(const QPoint &point) const
{
    return static_cast<int>(Editor()->PositionAt(Editor()->mapFromGlobal(point)));
}

void LineEditorAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Editor()->setCursorPosition(endIndex);
    Editor()->setCursorPosition(startIndex);
}

QString LineEditorAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

void LineEditorAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditorAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void LineEditorAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    Editor()->setSelection(startOffset, endOffset - startOffset);
    Editor()->insert(text);
}

void AnnounceChanges(LineEditor *editor, quint64 revision, qsizetype caret, qsizetype anchor)
{
    if (!QAccessible::isActive())
        return;
    const LineText &text = editor->Content();
    if (text.Revision() != revision) {
        const LineText::Change &change = text.LastChange();
        const int start = static_cast<int>(change.start);
        if (change.removed.isEmpty()) {
            QAccessibleTextInsertEvent event(editor, start, change.inserted);
            QAccessible::updateAccessibility(&event);
        } else if (change.inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(editor, start, change.removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(editor, start, change.removed, change.inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (text.Caret() != caret) {
        QAccessibleTextCursorEvent event(editor, editor->cursorPosition());
        QAccessible::updateAccessibility(&event);
    }
    if (text.Anchor() != anchor || (text.Caret() != caret && text.HasSelection())) {
        QAccessibleTextSelectionEvent event(editor, static_cast<int>(text.SelectionStart()),
                                            static_cast<int>(text.SelectionEnd()));
        event.setCursorPosition(editor->cursorPosition());
        QAccessible::updateAccessibility(&event);
    }
}
