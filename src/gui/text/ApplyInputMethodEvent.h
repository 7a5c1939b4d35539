#pragma once

#include "LineText.h"
#include "PreeditText.h"

class QInputMethodEvent;

// Applies what an input method sends to the text and its pre-edit: the commit string, which
// may replace text around the caret, the selection it asks for, then the new pre-edit text
// with its caret and formats.
void ApplyInputMethodEvent(const QInputMethodEvent &event, LineText &text, PreeditText &preedit);
