#include "TEdit.h"

#include "gui/base/AccessibleFactory.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

// Handlers swallow a key by setting its code to 0, so a key without a code of its own is
// reported with this one instead.
constexpr WORD UnnamedKey = 0xFF;
constexpr WORD FirstFunctionKey = 112;
constexpr WORD FirstNumpadDigit = 96;

struct NamedKey
{
    int key;
    WORD code;
};

// Digits and letters share their codes with Qt and are not listed.
constexpr NamedKey NamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},        {Qt::Key_Alt, 18},           {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},       {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},         {Qt::Key_PageDown, 34},      {Qt::Key_End, 35},
    {Qt::Key_Home, 36},           {Qt::Key_Left, 37},          {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, 39},          {Qt::Key_Down, VK_DOWN},     {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

WORD VirtualKeyOf(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (event.modifiers() & Qt::KeypadModifier)
            return static_cast<WORD>(FirstNumpadDigit + (key - Qt::Key_0));
        return static_cast<WORD>(key);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<WORD>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<WORD>(FirstFunctionKey + (key - Qt::Key_F1));
    const auto *named = std::find_if(std::begin(NamedKeys), std::end(NamedKeys),
                                     [key](const NamedKey &entry) { return entry.key == key; });
    return named != std::end(NamedKeys) ? named->code : UnnamedKey;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers)
{
    TShiftState shift;
    shift.setFlag(ssShift, modifiers.testFlag(Qt::ShiftModifier));
    shift.setFlag(ssAlt, modifiers.testFlag(Qt::AltModifier));
    shift.setFlag(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    return shift;
}

// The code a handler sets to swallow a key.
constexpr WORD SwallowedKey = 0;

// Raises `keyEvent` for the key and returns the code its handler left: SwallowedKey when the
// handler swallowed the key.
WORD RaiseKeyEvent(const TKeyEvent &keyEvent, TEdit *sender, const QKeyEvent &event)
{
    WORD key = VirtualKeyOf(event);
    keyEvent(sender, key, ShiftStateOf(event.modifiers()));
    return key;
}

} // namespace

TEdit::TEdit(QWidget *parent) : LineEditor(parent)
{
    InstallAccessibleFactory<&CreateEditAccessible>();
}

QString TEdit::Text() const
{
    return text();
}

void TEdit::SetText(const QString &text)
{
    setText(text);
}

void TEdit::SetSelStart(int start)
{
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

void TEdit::SetSelLength(int length)
{
    setSelection(hasSelectedText() ? selectionStart() : cursorPosition(), length);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (RaiseKeyEvent(OnKeyDown, this, *event) == SwallowedKey) {
        event->accept();
        return;
    }
    LineEditor::keyPressEvent(event);
}

void TEdit::keyReleaseEvent(QKeyEvent *event)
{
    // A held key is released once, however often it repeated.
    if (!event->isAutoRepeat() && RaiseKeyEvent(OnKeyUp, this, *event) == SwallowedKey) {
        event->accept();
        return;
    }
    LineEditor::keyReleaseEvent(event);
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    // The keyboard's entries select all in LineEditor, as in the cell editor.
    LineEditor::focusInEvent(event);
    // Focus that left with the window and comes back with it is no new entry, as when the error
    // box closes (see TApplication::ShowException).
    if (event->reason() == Qt::ActiveWindowFocusReason && !leftWithWindow_)
        selectAll();
    leftWithWindow_ = false;
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    leftWithWindow_ = event->reason() == Qt::ActiveWindowFocusReason;
    LineEditor::focusOutEvent(event);
}
