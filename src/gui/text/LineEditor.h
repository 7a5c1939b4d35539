#pragma once

#include "LineText.h"
#include "LineViewport.h"
#include "PreeditText.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QPoint>
#include <QWidget>

#include <optional>

class QAccessibleInterface;
class QDropEvent;
class QMenu;
class QStyleOptionFrame;

// A one-line text editor that stays quick for a text of any length: it keeps the whole text
// but shapes and lays out only the stretch around the caret that can come on screen. It looks
// and behaves as Qt's line edit does, with the same names for what it shares with it: keys and
// mouse, word moves, the clipboard and the X primary selection, undo and redo, the context
// menu, dropping text in, input methods, right-to-left text; screen readers read it
// through LineEditorAccessible. The widget ties Qt's events to the parts that need none: the
// text with its undo (LineText), what a key or an input method does to it (ApplyKeyEvent,
// ApplyInputMethodEvent) and what of it is laid out and where it is scrolled (LineViewport);
// after every change it tells its users and screen readers what changed.
//
// Where it differs from Qt's line edit, on purpose:
// - A long text of mixed directions (over about 2,000 characters) is reordered within the
//   stretch laid out, so far from the caret it may be ordered otherwise: the price of laying out
//   only what can be seen.
// - Undo keeps apart steps that Qt's line edit merges (a deletion and the typing after it, typed
//   text and text inserted by code); both are sound.
// - It keeps the better behaviour where Qt's line edit slips: the caret stays shown after a
//   drop; redo never leaves a selection with no start or a caret past the end; a drag moving
//   over the editor moves the caret only when it drops; a drop during a composition goes where
//   it was seen, not as far past it as the composition is long; an input method replacing text
//   that is not there leaves no selection behind; Ctrl+Delete and Ctrl+Shift+Backspace delete
//   nothing where their word move undoes a selection, not the character after the caret.
// - Arabic, drawn in a taller fallback font, may sit a pixel lower at odd heights.
class LineEditor : public QWidget
{
    Q_OBJECT

public:
    explicit LineEditor(QWidget *parent = nullptr);
    ~LineEditor() override;

    const QString &text() const { return text_.Text(); }
    void setText(const QString &text);
    int cursorPosition() const { return static_cast<int>(text_.Caret()); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return text_.HasSelection(); }
    QString selectedText() const { return text_.SelectedText(); }
    // -1 without a selection.
    int selectionStart() const;
    int selectionEnd() const;
    // Selects from `start` for `length` characters, which may be negative; the caret goes to
    // the far end.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();
    void home(bool select);
    void end(bool select);
    // Replaces the selection, or inserts at the caret, as typing does.
    void insert(const QString &text);
    bool isUndoAvailable() const { return text_.CanUndo(); }
    bool isRedoAvailable() const { return text_.CanRedo(); }
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    // The menu that a right click opens, for the caller to show and to delete.
    QMenu *createStandardContextMenu();

    void setFrame(bool frame);
    bool hasFrame() const { return frame_; }
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }
    void setTextMargins(const QMargins &margins);

    // The direction of the text's first strong character, or automatic for an empty text.
    Qt::LayoutDirection TextDirection() const;
    // Where the caret is drawn.
    QRect cursorRect() const;
    // The part of the text readers get around the caret: a screen reader or input method
    // reading a long text never gets all of it at once.
    static constexpr qsizetype SurroundingTextReach = 1000;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

    const LineText &Content() const { return text_; }
    // Where the character at `offset` is drawn, in the editor's coordinates; an empty
    // rectangle for a character far off screen.
    QRect CharacterRect(qsizetype offset) const;
    qsizetype PositionAt(const QPoint &point) const;

signals:
    void textChanged(const QString &text);
    // Only edits by the user, not setText.
    void textEdited(const QString &text);
    void cursorPositionChanged(int from, int to);
    void selectionChanged();
    void returnPressed();
    void editingFinished();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // What the caret and selection were before a change, to tell what to announce.
    struct Before
    {
        quint64 revision;
        qsizetype caret;
        qsizetype anchor;
        QString preedit;
    };

    enum class Edited
    {
        No,
        Yes // by the user: raises textEdited as well
    };

    // Runs `change` on the text, then lays out anew and announces whatever it changed. A change
    // that returns false did nothing (a key the editor does not handle) and is not announced.
    template <class Change> void Edit(Change change, Edited edited);
    // An edit by code that replaces the text: the composition under way is given up, the text it
    // was for being gone.
    template <class Change> void EditDroppingComposition(Change change, Edited edited);
    void Changed(const Before &before, Edited edited);
    void RestartBlinking();
    // Asks the input method to commit what it is composing, before the caret moves by other
    // means than typing; what it does not commit is dropped.
    void CommitPreedit();
    // Tells the input method to give up what it is composing: the text it was for is gone.
    void ResetInputMethod();
    // On X11 a selection made with the mouse or the keys becomes the primary selection.
    void CopyToPrimarySelection() const;
    static bool TakesDrop(const QDropEvent &event);

    void PasteFrom(QClipboard::Mode mode);
    void InitStyleOption(QStyleOptionFrame &option) const;
    QRect ContentsRect() const;
    QRect LineRect() const;
    QPoint TextOrigin() const;
    LineViewport::Source ViewSource() const;

    LineText text_;
    PreeditText preedit_;
    // Laid out and settled when painting, and whenever the caret's or a character's place is
    // asked for before.
    mutable LineViewport viewport_;
    bool frame_ = true;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    QMargins textMargins_;
    bool caretShown_ = false;
    bool blinkOn_ = true;
    // Qt's line edit draws no caret before it first had the focus, not even beside a selection.
    bool hadFocus_ = false;
    bool edited_ = false;
    QBasicTimer blinkTimer_;
    QBasicTimer tripleClickTimer_;
    QPoint tripleClickAt_;
    // Where dragged text would go in, shown while it hovers over the editor.
    std::optional<qsizetype> dropCaret_;
};

// What screen readers read of an editor (LineEditorAccessible). Defined beside that interface,
// which knows the editor, so that the editor installs it without knowing the interface.
QAccessibleInterface *CreateLineEditorAccessible(const QString &className, QObject *object);

// Tells screen readers what changed in `editor` since its text was at `revision`, with the caret
// at `caret` and the anchor at `anchor`: the edit, the caret's move, the new selection. The
// editor calls it after every change (LineEditor::Changed); it is defined beside
// LineEditorAccessible, as the factory is.
void AnnounceChanges(LineEditor *editor, quint64 revision, qsizetype caret, qsizetype anchor);
