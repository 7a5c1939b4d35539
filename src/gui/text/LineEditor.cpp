#include "LineEditor.h"

#include "ApplyInputMethodEvent.h"
#include "ApplyKeyEvent.h"
#include "gui/base/AccessibleFactory.h"
#include "gui/base/OutOfMemory.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

// Qt's line edit keeps its text this far from the edges of its contents.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

// A context menu entry with the shortcut that does the same, as Qt's line edit shows it.
QString MenuText(const char *text, QKeySequence::StandardKey key)
{
    QString entry = QCoreApplication::translate("QLineEdit", text);
    if (!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        entry += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return entry;
}

void SetThemeIcon(QAction *action, const QString &name)
{
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        action->setIcon(icon);
}

// The system's clipboard, as the keys use it.
class SystemClipboard final : public KeyClipboard
{
public:
    QString Text(QClipboard::Mode mode) const override
    {
        return QGuiApplication::clipboard()->text(mode);
    }
    void SetText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
};

} // namespace

LineEditor::LineEditor(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setMouseTracking(true);
    setAcceptDrops(true);
    InstallAccessibleFactory<&CreateLineEditorAccessible>();
}

LineEditor::~LineEditor() = default;

template <class Change> void LineEditor::Edit(Change change, Edited edited)
{
    const Before before{text_.Revision(), text_.Caret(), text_.Anchor(), preedit_.text};
    if constexpr (std::is_same_v<decltype(change()), bool>) {
        if (!change())
            return;
    } else {
        change();
    }
    Changed(before, edited);
}

template <class Change> void LineEditor::EditDroppingComposition(Change change, Edited edited)
{
    ResetInputMethod();
    Edit(
        [&] {
            preedit_ = {};
            change();
        },
        edited);
}

void LineEditor::setText(const QString &text)
{
    EditDroppingComposition([&] { text_.SetText(text); }, Edited::No);
}

void LineEditor::setCursorPosition(int position)
{
    if (position > text_.Text().size())
        return;
    CommitPreedit();
    Edit([&] { text_.MoveCaret(position, false); }, Edited::No);
}

int LineEditor::selectionStart() const
{
    return text_.HasSelection() ? static_cast<int>(text_.SelectionStart()) : -1;
}

int LineEditor::selectionEnd() const
{
    return text_.HasSelection() ? static_cast<int>(text_.SelectionEnd()) : -1;
}

void LineEditor::setSelection(int start, int length)
{
    if (start < 0 || start > text_.Text().size())
        return;
    CommitPreedit();
    Edit([&] { text_.SetSelection(start, qsizetype(start) + length); }, Edited::No);
}

void LineEditor::selectAll()
{
    CommitPreedit();
    Edit([&] { text_.SetSelection(0, text_.Text().size()); }, Edited::No);
}

void LineEditor::deselect()
{
    Edit([&] { text_.MoveCaret(text_.Caret(), false); }, Edited::No);
}

void LineEditor::home(bool select)
{
    CommitPreedit();
    Edit([&] { text_.MoveCaret(0, select); }, Edited::No);
}

void LineEditor::end(bool select)
{
    CommitPreedit();
    Edit([&] { text_.MoveCaret(text_.Text().size(), select); }, Edited::No);
}

void LineEditor::insert(const QString &text)
{
    Edit([&] { text_.Insert(text); }, Edited::Yes);
}

void LineEditor::undo()
{
    EditDroppingComposition([&] { text_.Undo(); }, Edited::Yes);
}

void LineEditor::redo()
{
    EditDroppingComposition([&] { text_.Redo(); }, Edited::Yes);
}

void LineEditor::cut()
{
    if (!text_.HasSelection())
        return;
    copy();
    Edit([&] { text_.RemoveSelection(); }, Edited::Yes);
}

void LineEditor::copy() const
{
    SystemClipboard clipboard;
    CopySelection(text_, clipboard);
}

void LineEditor::paste()
{
    Edit([&] { PasteFrom(QClipboard::Clipboard); }, Edited::Yes);
}

void LineEditor::PasteFrom(QClipboard::Mode mode)
{
    PasteClipboard(text_, SystemClipboard(), mode);
}

void LineEditor::setFrame(bool frame)
{
    frame_ = frame;
    viewport_.Invalidate();
    update();
}

void LineEditor::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void LineEditor::setTextMargins(const QMargins &margins)
{
    textMargins_ = margins;
    viewport_.Invalidate();
    update();
}

Qt::LayoutDirection LineEditor::TextDirection() const
{
    if (text_.Text().isEmpty())
        return Qt::LayoutDirectionAuto;
    return text_.IsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// Changes

void LineEditor::Changed(const Before &before, Edited edited)
{
    const bool changedText = text_.Revision() != before.revision;
    const bool caretMoved = text_.Caret() != before.caret;
    const bool selectionMoved = (text_.HasSelection() || before.caret != before.anchor) &&
                                (text_.SelectionStart() != std::min(before.caret, before.anchor) ||
                                 text_.SelectionEnd() != std::max(before.caret, before.anchor));
    if (preedit_.text != before.preedit)
        viewport_.Invalidate();
    viewport_.Follow(ViewSource(), before.caret, changedText);
    if (changedText || caretMoved || selectionMoved) {
        if (preedit_.text.isEmpty()) {
            QStyleOptionFrame option;
            InitStyleOption(option);
            caretShown_ =
                text_.HasSelection()
                    ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this)
                    : hasFocus();
        }
        RestartBlinking();
    }
    update();

    AnnounceChanges(this, before.revision, before.caret, before.anchor);
    if (changedText) {
        const QString &current = text_.Text();
        if (edited == Edited::Yes) {
            edited_ = true;
            emit textEdited(current);
        }
        emit textChanged(current);
    }
    if (caretMoved)
        emit cursorPositionChanged(static_cast<int>(before.caret), cursorPosition());
    if (selectionMoved)
        emit selectionChanged();
}

void LineEditor::CommitPreedit()
{
    if (preedit_.text.isEmpty())
        return;
    QGuiApplication::inputMethod()->commit();
    // What an input method did not commit is dropped.
    if (!preedit_.text.isEmpty())
        Edit([&] { preedit_ = {}; }, Edited::No);
}

void LineEditor::ResetInputMethod()
{
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
}

void LineEditor::CopyToPrimarySelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && text_.HasSelection())
        clipboard->setText(text_.SelectedText(), QClipboard::Selection);
}

void LineEditor::RestartBlinking()
{
    blinkOn_ = true;
    const int period = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretShown_ && hasFocus() && period > 0)
        blinkTimer_.start(period / 2, this);
    else
        blinkTimer_.stop();
}

// Geometry

void LineEditor::InitStyleOption(QStyleOptionFrame &option) const
{
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth =
        frame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
}

QRect LineEditor::ContentsRect() const
{
    QStyleOptionFrame option;
    InitStyleOption(option);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins_);
}

QRect LineEditor::LineRect() const
{
    const QRect contents = ContentsRect();
    const int height = fontMetrics().height();
    const Qt::Alignment aligned = QStyle::visualAlignment(TextDirection(), alignment_);
    int top = contents.y() + (contents.height() - height + 1) / 2;
    if (aligned & Qt::AlignBottom)
        top = contents.y() + contents.height() - height - VerticalMargin;
    else if (aligned & Qt::AlignTop)
        top = contents.y() + VerticalMargin;
    return QRect(contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin,
                 height);
}

LineViewport::Source LineEditor::ViewSource() const
{
    return {text_, preedit_, font(), TextDirection(), alignment_, LineRect().width()};
}

// Where the stretch's x = 0 and top are on the editor, keeping the baseline where the font
// puts it whatever the script.
QPoint LineEditor::TextOrigin() const
{
    return LineRect().topLeft() -
           QPoint(viewport_.Scroll(), qRound(viewport_.Line().Ascent()) - fontMetrics().ascent());
}

QRect LineEditor::cursorRect() const
{
    const_cast<LineEditor *>(this)->ensurePolished();
    const LineViewport::Source source = ViewSource();
    viewport_.LayOutIfStale(source);
    viewport_.Settle(source);
    const VisibleLine &line = viewport_.Line();
    const int x = qRound(line.CursorToX(text_.Caret(), preedit_.cursor));
    QStyleOptionFrame option;
    InitStyleOption(option);
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
    return QRect(TextOrigin() + QPoint(x - 5, 0), QSize(width + 9, qRound(line.Height()) + 1));
}

QRect LineEditor::CharacterRect(qsizetype offset) const
{
    const VisibleLine &line = viewport_.Line();
    if (offset < 0 || offset >= text_.Text().size() || !line.Holds(offset + 1))
        return QRect();
    viewport_.Settle(ViewSource());
    const qreal left = line.CursorToX(offset);
    const qreal right = line.CursorToX(offset + 1);
    const QPoint origin = TextOrigin();
    return QRectF(origin.x() + std::min(left, right), origin.y(), std::abs(right - left),
                  line.Height())
        .toAlignedRect();
}

qsizetype LineEditor::PositionAt(const QPoint &point) const
{
    viewport_.Settle(ViewSource());
    return viewport_.Line().XToPosition(point.x() - TextOrigin().x(),
                                        QTextLine::CursorBetweenCharacters);
}

QSize LineEditor::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = std::max(metrics.height(), 14) + 2 * VerticalMargin + textMargins_.top() +
                       textMargins_.bottom();
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * HorizontalMargin +
                      textMargins_.left() + textMargins_.right();
    QStyleOptionFrame option;
    InitStyleOption(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize LineEditor::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int height = metrics.height() + std::max(2 * VerticalMargin, metrics.leading()) +
                       textMargins_.top() + textMargins_.bottom();
    const int width = metrics.maxWidth() + textMargins_.left() + textMargins_.right();
    QStyleOptionFrame option;
    InitStyleOption(option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// Events

bool LineEditor::event(QEvent *event)
{
    // The keys the editor handles are not taken by the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride &&
        OverridesShortcuts(*static_cast<QKeyEvent *>(event)))
        event->accept();
    // A selection left in an editor without the focus goes when the window comes back, once
    // the focus has settled.
    if (event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(0, this, [this] {
            if (!hasFocus() && text_.HasSelection())
                deselect();
        });
    }
    return QWidget::event(event);
}

void LineEditor::paintEvent(QPaintEvent *)
{
    const LineViewport::Source source = ViewSource();
    viewport_.LayOutIfStale(source);
    QPainter painter(this);
    const QPalette colours = palette();
    QStyleOptionFrame panel;
    InitStyleOption(panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = ContentsRect();
    painter.setClipRect(contents);

    viewport_.Settle(source);
    const QPoint origin = TextOrigin();
    const VisibleLine &line = viewport_.Line();
    painter.setPen(colours.text().color());
    line.Draw(painter, origin, text_.SelectionStart(), text_.SelectionEnd(),
              colours.brush(QPalette::Highlight), colours.brush(QPalette::HighlightedText),
              contents);
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
    if (dropCaret_ && line.Holds(*dropCaret_))
        line.DrawCursor(painter, origin, *dropCaret_, 0, caretWidth);
    else if (caretShown_ && hadFocus_ && blinkOn_ && preedit_.cursorShown)
        line.DrawCursor(painter, origin, text_.Caret(), preedit_.cursor, caretWidth);
}

void LineEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        QGuiApplication::inputMethod()->commit();
        emit returnPressed();
        edited_ = false;
        emit editingFinished();
        event->ignore();
        return;
    }
    const CommandKind kind =
        event->matches(QKeySequence::Paste) ? CommandKind::Insertion : CommandKind::Other;
    RunCommand(kind, this, [&] {
        Edit(
            [&] {
                SystemClipboard clipboard;
                event->setAccepted(ApplyKeyEvent(*event, text_, clipboard));
                return event->isAccepted();
            },
            Edited::Yes);
    });
    if (event->isAccepted())
        CopyToPrimarySelection();
}

void LineEditor::inputMethodEvent(QInputMethodEvent *event)
{
    RunCommand(CommandKind::Other, this, [&] {
        Edit(
            [&] {
                ApplyInputMethodEvent(*event, text_, preedit_);
                if (!preedit_.text.isEmpty())
                    caretShown_ = hasFocus();
            },
            Edited::Yes);
    });
    event->accept();
}

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    const QString &text = text_.Text();
    const qsizetype caret = text_.Caret();
    // The surrounding text reaches so far around the caret, and positions count from its start.
    const qsizetype from = std::max<qsizetype>(0, caret - SurroundingTextReach);
    const qsizetype to = std::min(text.size(), caret + SurroundingTextReach);
    switch (query) {
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle: {
        const QRect caretRect = cursorRect();
        const VisibleLine &line = viewport_.Line();
        const qreal shift = line.CursorToX(text_.Anchor()) - line.CursorToX(caret);
        return caretRect.translated(qRound(shift), 0);
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition: {
        const QPointF point = argument.toPointF();
        if (!point.isNull())
            return QVariant::fromValue(std::clamp(PositionAt(point.toPoint()), from, to) - from);
        return QVariant::fromValue(caret - from);
    }
    case Qt::ImAnchorPosition:
        return QVariant::fromValue(std::clamp(text_.Anchor(), from, to) - from);
    case Qt::ImAbsolutePosition:
        return QVariant::fromValue(caret);
    case Qt::ImSurroundingText:
        return text.mid(from, to - from);
    case Qt::ImTextBeforeCursor:
        return text.mid(from, caret - from);
    case Qt::ImTextAfterCursor:
        return text.mid(caret, to - caret);
    case Qt::ImCurrentSelection:
        return text_.SelectedText();
    case Qt::ImMaximumTextLength:
        return QVariant();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void LineEditor::mousePressEvent(QMouseEvent *event)
{
    CommitPreedit();
    if (event->button() == Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    if (tripleClickTimer_.isActive() &&
        (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    Edit([&] { text_.MoveCaret(PositionAt(at), event->modifiers() & Qt::ShiftModifier); },
         Edited::No);
}

void LineEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    Edit([&] { text_.MoveCaret(PositionAt(event->position().toPoint()), true); }, Edited::No);
}

void LineEditor::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        CopyToPrimarySelection();
    } else if (event->button() == Qt::MiddleButton) {
        RunCommand(CommandKind::Insertion, this, [&] {
            // Read before the selection goes, so that a read that fails changes nothing.
            const QString pasted = clipboard->text(QClipboard::Selection);
            Edit(
                [&] {
                    text_.MoveCaret(text_.Caret(), false);
                    if (!pasted.isEmpty())
                        text_.Insert(pasted);
                },
                Edited::Yes);
        });
    }
}

void LineEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Edit(
        [&] {
            const auto [first, last] = text_.WordAt(PositionAt(event->position().toPoint()));
            text_.SetSelection(first, last);
        },
        Edited::No);
    tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = event->position().toPoint();
}

void LineEditor::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

// Only plain text goes in: a drop of nothing but URLs (files) is left to the window.
bool LineEditor::TakesDrop(const QDropEvent &event)
{
    return event.mimeData()->hasFormat(QStringLiteral("text/plain"));
}

void LineEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (!TakesDrop(*event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropCaret_ = PositionAt(event->position().toPoint());
    update();
}

void LineEditor::dragLeaveEvent(QDragLeaveEvent *)
{
    dropCaret_.reset();
    update();
}

void LineEditor::dropEvent(QDropEvent *event)
{
    dropCaret_.reset();
    update();
    if (!TakesDrop(*event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Where the text goes is where it was seen to go, beside the composition; what the input
    // method commits before it moves it on.
    qsizetype at = PositionAt(event->position().toPoint());
    const qsizetype caret = text_.Caret();
    const qsizetype size = text_.Text().size();
    CommitPreedit();
    if (at > caret)
        at += text_.Text().size() - size;
    RunCommand(CommandKind::Insertion, this, [&] {
        const QString dropped = event->mimeData()->text();
        Edit(
            [&] {
                text_.MoveCaret(at, false);
                text_.Insert(dropped);
            },
            Edited::Yes);
    });
}

void LineEditor::contextMenuEvent(QContextMenuEvent *event)
{
    // Whether Paste is offered depends on the clipboard's text, read whole.
    RunCommand(CommandKind::Other, this, [&] {
        QMenu *menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    });
}

QMenu *LineEditor::createStandardContextMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [this, menu](const QString &text, bool enabled, const char *icon, auto slot,
                                  CommandKind kind = CommandKind::Other) {
        QAction *action = menu->addAction(text);
        action->setEnabled(enabled);
        SetThemeIcon(action, QString::fromLatin1(icon));
        QObject::connect(action, &QAction::triggered, this,
                         [this, slot, kind] { RunCommand(kind, this, slot); });
        return action;
    };
    const bool selected = text_.HasSelection();
    add(MenuText("&Undo", QKeySequence::Undo), text_.CanUndo(), "edit-undo", [this] { undo(); });
    add(MenuText("&Redo", QKeySequence::Redo), text_.CanRedo(), "edit-redo", [this] { redo(); });
    menu->addSeparator();
    add(MenuText("Cu&t", QKeySequence::Cut), selected, "edit-cut", [this] { cut(); });
    add(MenuText("&Copy", QKeySequence::Copy), selected, "edit-copy", [this] { copy(); });
    const bool pasteable = !QGuiApplication::clipboard()->text().isEmpty();
    add(
        MenuText("&Paste", QKeySequence::Paste), pasteable, "edit-paste", [this] { paste(); },
        CommandKind::Insertion);
    add(QCoreApplication::translate("QLineEdit", "Delete"), selected, "edit-delete",
        [this] { Edit([&] { text_.RemoveSelection(); }, Edited::Yes); });
    menu->addSeparator();
    add(MenuText("Select All", QKeySequence::SelectAll),
        !text_.Text().isEmpty() && !text_.AllSelected(), "edit-select-all",
        [this] { selectAll(); });
    return menu;
}

void LineEditor::focusInEvent(QFocusEvent *event)
{
    // Entered from the keyboard, the whole text is selected for typing over, unless a selection
    // was made before; the count field and the cell editor both rely on it.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !text_.HasSelection())
        selectAll();
    QStyleOptionFrame option;
    InitStyleOption(option);
    if ((!text_.HasSelection() && preedit_.text.isEmpty()) ||
        style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this))
        caretShown_ = true;
    hadFocus_ = true;
    RestartBlinking();
    update();
}

void LineEditor::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    caretShown_ = false;
    RestartBlinking();
    if (reason != Qt::PopupFocusReason && edited_) {
        edited_ = false;
        emit editingFinished();
    }
    update();
    QWidget::focusOutEvent(event);
}

void LineEditor::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        viewport_.Invalidate();
        update();
        break;
    case QEvent::ActivationChange:
        if (!palette().isEqual(QPalette::Active, QPalette::Inactive))
            update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void LineEditor::resizeEvent(QResizeEvent *event)
{
    // A wider editor needs a wider stretch laid out.
    viewport_.Invalidate();
    QWidget::resizeEvent(event);
}

void LineEditor::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == blinkTimer_.timerId()) {
        blinkOn_ = !blinkOn_;
        update(cursorRect());
    } else if (event->timerId() == tripleClickTimer_.timerId()) {
        tripleClickTimer_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}
