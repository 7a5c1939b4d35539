#pragma once

#include "PreeditText.h"

#include <QTextLayout>

class QPainter;

// The part of a long line that can come on screen, shaped and laid out on its own: the text from
// position From() to To(), with the input method's pre-edit text shown at the caret. Shaping a
// stretch a few screens wide costs the same for any length of the whole text. A stretch that
// holds the whole text is laid out exactly as Qt's line edit lays it out. Positions taken and
// given are positions in the whole text; x is in the stretch's own coordinates.
class VisibleLine
{
public:
    VisibleLine();

    // Lays out text[from, to) with `preedit` shown at `caret`.
    void Layout(const QString &text, qsizetype from, qsizetype to, const PreeditText &preedit,
                qsizetype caret, const QFont &font, Qt::LayoutDirection direction);

    qsizetype From() const { return from_; }
    qsizetype To() const { return to_; }
    bool Holds(qsizetype position) const { return position >= from_ && position <= to_; }
    // Whether the stretch reaches the whole text's visual left or right end.
    bool ReachesLeftEnd() const { return rightToLeft_ ? atTextEnd_ : from_ == 0; }
    bool ReachesRightEnd() const { return rightToLeft_ ? from_ == 0 : atTextEnd_; }

    qreal Width() const;
    qreal Ascent() const;
    qreal Height() const;
    // The x of the caret at `position`; `preeditCursor` counts into the pre-edit text there.
    qreal CursorToX(qsizetype position, qsizetype preeditCursor = 0) const;
    qsizetype XToPosition(qreal x, QTextLine::CursorPosition how) const;

    void Draw(QPainter &painter, const QPointF &offset, qsizetype selectionStart,
              qsizetype selectionEnd, const QBrush &highlight, const QBrush &highlightedText,
              const QRectF &clip) const;
    void DrawCursor(QPainter &painter, const QPointF &offset, qsizetype position,
                    qsizetype preeditCursor, int width) const;

private:
    // The position in the laid-out string of `position` in the whole text.
    qsizetype ToLayout(qsizetype position) const;

    QTextLayout layout_;
    qsizetype from_ = 0;
    qsizetype to_ = 0;
    bool atTextEnd_ = true;
    bool rightToLeft_ = false;
    qsizetype preeditPosition_ = 0;
    qsizetype preeditLength_ = 0;
};
