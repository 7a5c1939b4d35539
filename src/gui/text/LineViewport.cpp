#include "LineViewport.h"

#include <QStyle>

#include <algorithm>

namespace {

// The stretch laid out reaches at least this many characters to each side of the caret.
constexpr qsizetype MinimumLayoutMargin = 1024;

// How many characters the stretch reaches to each side of the caret: at least a line's width in
// pixels twice over, so that half of it, counted in characters a pixel wide or wider, still
// fills the line (see NeedsRelayout).
qsizetype LayoutMargin(const LineViewport::Source &source)
{
    return std::max<qsizetype>(MinimumLayoutMargin, 2 * qsizetype(source.width));
}

} // namespace

void LineViewport::LayOutIfStale(const Source &source)
{
    if (stale_)
        Relayout(source);
}

void LineViewport::Follow(const Source &source, qsizetype caretBefore, bool textChanged)
{
    if (textChanged)
        stale_ = true;
    if (!stale_ && !NeedsRelayout(source))
        return;
    const auto staying = Staying(source, caretBefore, textChanged);
    Relayout(source);
    KeepInView(source, caretBefore, staying);
}

// The stretch is laid out anew around the caret once the caret leaves it or comes within half a
// margin of one of its edges, unless that edge is an end of the text. Laying out costs as much
// as the stretch is long, so moving the caret and typing lay out again only once every half a
// margin of characters, while the half a margin still left beyond the caret fills a line.
bool LineViewport::NeedsRelayout(const Source &source) const
{
    const qsizetype caret = source.text.Caret();
    const qsizetype size = source.text.Text().size();
    const qsizetype reach = LayoutMargin(source) / 2;
    return !line_.Holds(caret) || (line_.From() > 0 && caret - line_.From() < reach) ||
           (line_.To() < size && line_.To() - caret < reach);
}

void LineViewport::Relayout(const Source &source)
{
    const QString &text = source.text.Text();
    const qsizetype size = text.size();
    const qsizetype caret = source.text.Caret();
    const int width = source.width;
    // Characters narrower than a pixel (marks, zero-width characters, a tiny font) may leave the
    // line short of text beside the caret: the stretch is laid out again, four times as wide.
    // Growing fourfold keeps the tries before the last to a third of its work.
    for (qsizetype margin = LayoutMargin(source);; margin *= 4) {
        qsizetype from = 0;
        qsizetype to = size;
        if (size > 2 * margin) {
            // Centred on the caret, and moved inwards at the ends of the text.
            from = std::clamp<qsizetype>(caret - margin, 0, size - 2 * margin);
            to = from + 2 * margin;
            // A surrogate pair stays whole: half of one would be shaped as a character of its own.
            if (from > 0 && text[from].isLowSurrogate())
                --from;
            if (to < size && text[to].isLowSurrogate())
                ++to;
        }
        line_.Layout(text, from, to, source.preedit, caret, source.font, source.direction);
        if (from == 0 && to == size)
            break;
        // The caret may be shown at either edge of the line, so the stretch is wide enough once
        // it holds a line's width of text to each side of the caret, or the text's end there.
        const qreal x = line_.CursorToX(caret, source.preedit.cursor);
        if ((line_.ReachesLeftEnd() || x >= width) &&
            (line_.ReachesRightEnd() || line_.Width() - x >= width))
            break;
    }
    stale_ = false;
}

// A point of the text that stays where it is on screen through the change: the start of an
// edit in left-to-right text and its end in right-to-left text, as the text before it in
// reading order keeps its place; for a caret move, the caret's old place. With its screen x,
// from the layout before the change.
std::optional<LineViewport::StayingPoint>
LineViewport::Staying(const Source &source, qsizetype caretBefore, bool textChanged) const
{
    qsizetype old = caretBefore;
    qsizetype now = caretBefore;
    if (textChanged) {
        const LineText::Change &change = source.text.LastChange();
        const bool rightToLeft = source.direction == Qt::RightToLeft;
        old = change.start + (rightToLeft ? change.removed.size() : 0);
        now = change.start + (rightToLeft ? change.inserted.size() : 0);
    }
    if (!line_.Holds(old))
        return std::nullopt;
    return StayingPoint(now, qRound(line_.CursorToX(old)) - scroll_);
}

void LineViewport::KeepInView(const Source &source, qsizetype caretBefore,
                              std::optional<StayingPoint> staying)
{
    const bool whole = line_.ReachesLeftEnd() && line_.ReachesRightEnd();
    if (whole && staying)
        return; // the whole text is laid out: the scrolling stays, as in Qt's line edit
    if (staying && line_.Holds(staying->first)) {
        scroll_ = qRound(line_.CursorToX(staying->first)) - staying->second;
        return;
    }
    // A far jump: the caret comes in at the edge it went towards.
    const qsizetype caret = source.text.Caret();
    const int caretX = qRound(line_.CursorToX(caret, source.preedit.cursor));
    const bool forward = caret >= caretBefore;
    const bool towardsTheRight = forward != (source.direction == Qt::RightToLeft);
    scroll_ = towardsTheRight ? caretX - source.width + 1 : caretX;
}

void LineViewport::Settle(const Source &source)
{
    const int width = source.width;
    const int caretX = qRound(line_.CursorToX(source.text.Caret(), source.preedit.cursor));
    const int widthUsed = qRound(line_.Width()) + 1;
    const bool whole = line_.ReachesLeftEnd() && line_.ReachesRightEnd();
    if (whole && widthUsed <= width) {
        const Qt::Alignment aligned = QStyle::visualAlignment(source.direction, source.alignment);
        switch (aligned & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
        case Qt::AlignRight:
            scroll_ = widthUsed - width + 1;
            break;
        case Qt::AlignHCenter:
            scroll_ = (widthUsed - width) / 2;
            break;
        default:
            scroll_ = 0;
            break;
        }
    } else if (caretX - scroll_ >= width) {
        scroll_ = caretX - width + 1;
    } else if (caretX - scroll_ < 0 && (!whole || scroll_ < widthUsed)) {
        scroll_ = caretX;
    } else if (line_.ReachesRightEnd() && widthUsed - scroll_ < width) {
        scroll_ = widthUsed - width + 1;
    } else if (line_.ReachesLeftEnd()) {
        scroll_ = std::max(0, scroll_);
    }
}
