#include "ApplyInputMethodEvent.h"

#include <QInputMethodEvent>
#include <QTextCharFormat>

#include <algorithm>

void ApplyInputMethodEvent(const QInputMethodEvent &event, LineText &text, PreeditText &preedit)
{
    const QString &commit = event.commitString();
    const bool input =
        !commit.isEmpty() || event.preeditString() != preedit.text || event.replacementLength() > 0;
    if (input)
        text.RemoveSelection();

    const qsizetype caret = text.Caret();
    const qsizetype replaced = std::max<qsizetype>(0, caret + event.replacementStart());
    if (event.replacementLength() > 0 || !commit.isEmpty()) {
        // Selected first, so that an undo gives the replaced text back selected.
        text.SetSelection(replaced + event.replacementLength(), replaced);
        text.Insert(commit);
        // A deletion without a commit leaves the caret where it was, shifted with the text.
        if (commit.isEmpty())
            text.MoveCaret(caret - std::clamp<qsizetype>(-event.replacementStart(), 0,
                                                         event.replacementLength()),
                           false);
    }

    for (const QInputMethodEvent::Attribute &attribute : event.attributes()) {
        if (attribute.type != QInputMethodEvent::Selection)
            continue;
        const qsizetype end = attribute.start + attribute.length;
        text.SetSelection(attribute.length != 0 ? attribute.start : end, end);
    }

    preedit.text = event.preeditString();
    preedit.cursor = preedit.text.size();
    preedit.cursorShown = true;
    preedit.formats.clear();
    for (const QInputMethodEvent::Attribute &attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preedit.cursor = std::clamp<qsizetype>(attribute.start, 0, preedit.text.size());
            preedit.cursorShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format =
                qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid())
                preedit.formats.append({attribute.start, attribute.length, format});
        }
    }
}
