#pragma once

#include "LineText.h"

#include <QClipboard>

class QKeyEvent;

// The clipboard as the keys use it: the editor hands in the system's, a test one of its own.
class KeyClipboard
{
public:
    virtual ~KeyClipboard() = default;
    virtual QString Text(QClipboard::Mode mode) const = 0;
    virtual void SetText(const QString &text) = 0;
};

// The clipboard's commands on the text, for the keys and the editor's menu alike: a copy of
// nothing leaves the clipboard as it was, and a paste of nothing changes only a selection.
void CopySelection(const LineText &text, KeyClipboard &clipboard);
void PasteClipboard(LineText &text, const KeyClipboard &clipboard, QClipboard::Mode mode);

// Applies a key to the text as Qt's line edit does, which keeps this apart from the widget as
// well (QWidgetLineControl::processKeyEvent): the platform's standard keys edit, move the caret
// by the text's reading direction or go through `clipboard`, and any other key that brings
// printable text types it. Returns whether the key was one of these; Enter and Return are left
// to the widget, which tells them to its users.
bool ApplyKeyEvent(const QKeyEvent &event, LineText &text, KeyClipboard &clipboard);

// Whether the editor takes `event` ahead of the window's shortcuts: the standard editing keys,
// and the keys that type or move within the line, held with Shift or on the keypad at most.
bool OverridesShortcuts(const QKeyEvent &event);
