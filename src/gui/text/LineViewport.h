#pragma once

#include "LineText.h"
#include "PreeditText.h"
#include "VisibleLine.h"

#include <QFont>

#include <optional>
#include <utility>

// What a one-line editor shows of its text: the stretch around the caret that is laid out, and
// how far the line is scrolled. The stretch reaches a few screens to either side of the caret,
// so that a key costs the same in a text of any length; it is laid out anew only when the caret
// comes near one of its edges or the text changes, and a change keeps the text before it where
// it was on screen. The scrolling follows Qt's line edit and is settled when asked for, as
// Qt's line edit settles it when painting.
class LineViewport
{
public:
    // What the stretch is laid out from: the editor's text and pre-edit in its font, and the
    // line they are shown on, `width` pixels wide.
    struct Source
    {
        const LineText &text;
        const PreeditText &preedit;
        const QFont &font;
        Qt::LayoutDirection direction;
        Qt::Alignment alignment;
        int width;
    };

    // Something the stretch is laid out from changed besides the text (the pre-edit, the font,
    // the style, the width): it is laid out anew before it is next used.
    void Invalidate() { stale_ = true; }
    void LayOutIfStale(const Source &source);
    // After a change of the text (`textChanged`) or a move of the caret from `caretBefore`: lays
    // out anew where needed and scrolls so that the change stays in view.
    void Follow(const Source &source, qsizetype caretBefore, bool textChanged);
    // Scrolls as Qt's line edit does: a text that fits is aligned; otherwise the caret is kept
    // in view with as little scrolling as possible, and no empty space is shown past either
    // end of the text.
    void Settle(const Source &source);

    const VisibleLine &Line() const { return line_; }
    // Where the line's left edge is in the stretch's coordinates.
    int Scroll() const { return scroll_; }

private:
    // A position of the text with the screen x that it keeps through a change.
    using StayingPoint = std::pair<qsizetype, int>;

    bool NeedsRelayout(const Source &source) const;
    void Relayout(const Source &source);
    std::optional<StayingPoint> Staying(const Source &source, qsizetype caretBefore,
                                        bool textChanged) const;
    void KeepInView(const Source &source, qsizetype caretBefore,
                    std::optional<StayingPoint> staying);

    VisibleLine line_;
    bool stale_ = true;
    int scroll_ = 0;
};
