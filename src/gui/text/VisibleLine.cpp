#include "VisibleLine.h"

#include "LineText.h"

#include <QPainter>

#include <algorithm>

VisibleLine::VisibleLine()
{
    // As in Qt's line edit: the shaping kept, a soft hyphen at the end keeps its width.
    layout_.setCacheEnabled(true);
    Layout(QString(), 0, 0, PreeditText(), 0, QFont(), Qt::LayoutDirectionAuto);
}

void VisibleLine::Layout(const QString &text, qsizetype from, qsizetype to,
                         const PreeditText &preedit, qsizetype caret, const QFont &font,
                         Qt::LayoutDirection direction)
{
    from_ = from;
    to_ = to;
    atTextEnd_ = to == text.size();
    rightToLeft_ = direction == Qt::RightToLeft;
    preeditPosition_ = std::clamp(caret, from, to);
    preeditLength_ = preedit.text.size();

    QString shown = LineText::Shown(QStringView(text).sliced(from, to - from));
    QList<QTextLayout::FormatRange> formats;
    if (preeditLength_ > 0) {
        shown.insert(preeditPosition_ - from, preedit.text);
        for (QTextLayout::FormatRange range : preedit.formats) {
            range.start += preeditPosition_ - from;
            formats.append(range);
        }
    }
    layout_.clearLayout();
    layout_.setFont(font);
    layout_.setText(shown);
    layout_.setFormats(formats);
    QTextOption option = layout_.textOption();
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
}

qreal VisibleLine::Width() const
{
    return layout_.lineAt(0).naturalTextWidth();
}

qreal VisibleLine::Ascent() const
{
    return layout_.lineAt(0).ascent();
}

qreal VisibleLine::Height() const
{
    return layout_.lineAt(0).height();
}

qsizetype VisibleLine::ToLayout(qsizetype position) const
{
    const qsizetype clamped = std::clamp(position, from_, to_);
    return clamped - from_ + (clamped > preeditPosition_ ? preeditLength_ : 0);
}

qreal VisibleLine::CursorToX(qsizetype position, qsizetype preeditCursor) const
{
    return layout_.lineAt(0).cursorToX(static_cast<int>(ToLayout(position) + preeditCursor));
}

qsizetype VisibleLine::XToPosition(qreal x, QTextLine::CursorPosition how) const
{
    qsizetype at = layout_.lineAt(0).xToCursor(x, how);
    const qsizetype preeditStart = preeditPosition_ - from_;
    if (at > preeditStart)
        at = std::max(preeditStart, at - preeditLength_);
    return from_ + at;
}

void VisibleLine::Draw(QPainter &painter, const QPointF &offset, qsizetype selectionStart,
                       qsizetype selectionEnd, const QBrush &highlight,
                       const QBrush &highlightedText, const QRectF &clip) const
{
    QList<QTextLayout::FormatRange> selections;
    const qsizetype start = ToLayout(selectionStart);
    const qsizetype end = ToLayout(selectionEnd);
    if (start < end) {
        QTextLayout::FormatRange selection;
        selection.start = static_cast<int>(start);
        selection.length = static_cast<int>(end - start);
        selection.format.setBackground(highlight);
        selection.format.setForeground(highlightedText);
        selections.append(selection);
    }
    layout_.draw(&painter, offset, selections, clip);
}

void VisibleLine::DrawCursor(QPainter &painter, const QPointF &offset, qsizetype position,
                             qsizetype preeditCursor, int width) const
{
    layout_.drawCursor(&painter, offset, static_cast<int>(ToLayout(position) + preeditCursor),
                       width);
}
