#pragma once

#include <QList>
#include <QTextLayout>

// The text an input method is composing, shown at the caret until it is committed.
struct PreeditText
{
    QString text;
    // Where the caret is within the text, and whether the input method wants it shown.
    qsizetype cursor = 0;
    bool cursorShown = true;
    // Formats from the start of the text.
    QList<QTextLayout::FormatRange> formats;
};
