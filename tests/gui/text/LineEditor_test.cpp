// The editor against Qt's own line edit: the same keys give the same text, caret and selection,
// the same text on screen gives the same pixels, and a long text shows its end as a short one.

#include "gui/text/LineEditor.h"

#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"
#include "support/UnreadableMimeData.h"
#include "support/WindowWithControls.h"

#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One key press of a case. The default modifiers let a plain key be written as {Qt::Key_3} in the
// tables below.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// `text` and `caret` are the state both widgets start from before `keys` are pressed. The expected
// values say what both must end with, so a change in Qt's own behaviour fails the case as well as
// one in the editor.
struct KeysCase : NamedCase
{
    QString text;
    int caret;
    std::vector<Key> keys;
    QString expectedText;
    int expectedCaret;
    QString expectedSelection;
};

// Two fields in one window, which owns both as their parent. The base class is built first, so
// `window` exists by the time the member initializers below pass its address.
class EditorBesideALineEdit : public WindowWithControls
{
protected:
    // Both fields get the same size, 129 by 21, which the pixel comparisons and the clicks at
    // equal positions depend on. Key and focus tests need an active window, so a window that fails
    // to become active stops the test here.
    void SetUp() override
    {
        window.resize(300, 80);
        editor->setGeometry(8, 8, 129, 21);
        lineEdit->setGeometry(150, 8, 129, 21);
        ASSERT_TRUE(ShowActive(window));
    }

    LineEditor *editor = new LineEditor(&window);
    QLineEdit *lineEdit = new QLineEdit(&window);
};

using KeySequences = WithCases<EditorBesideALineEdit, KeysCase>;

TEST_P(KeySequences, GiveTheTextCaretAndSelectionOfQtsLineEdit)
{
    const KeysCase &c = GetParam();
    // Setting the focus from code selects nothing, so the caret placed beforehand is still where
    // the first key finds it.
    const auto type = [&c](QWidget *widget) {
        widget->setFocus();
        for (const Key &key : c.keys)
            QTest::keyClick(widget, key.key, key.modifiers);
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    editor->setText(c.text);
    editor->setCursorPosition(c.caret);
    type(editor);
    // Read before the focus moves on, which takes the selection away.
    const QString text = editor->text();
    const int caret = editor->cursorPosition();
    const QString selected = editor->selectedText();
    // Cases that cut or copy leave their own text on the clipboard: after SelectAllAndCut it holds
    // "123". Setting it again gives the line edit the same start as the editor had.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    lineEdit->setText(c.text);
    lineEdit->setCursorPosition(c.caret);
    type(lineEdit);

    // The results are checked against the table first and against the line edit second, which
    // tells a wrong expectation from a difference between the two widgets.
    EXPECT_EQ(text, c.expectedText);
    EXPECT_EQ(caret, c.expectedCaret);
    EXPECT_EQ(selected, c.expectedSelection);
    EXPECT_EQ(text, lineEdit->text());
    EXPECT_EQ(caret, lineEdit->cursorPosition());
    EXPECT_EQ(selected, lineEdit->selectedText());
}

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;
// Nine characters with the space at index 4, so a word move from 0 lands on 5. Left is the key
// that goes forward in this text.
const QString Hebrew = QStringLiteral("שלום עולם");

// Some cases traced. CtrlArrowsMoveByWords goes 0, 3, 6 and back to 3.
// CopyThenPasteOverTheSelection copies the "3" selected by Shift+Left, goes Home and pastes, which
// gives "3123" with the caret at 1. CaretMoveEndsATypedRun types 2, steps left and right, then
// types 3: one undo takes back only the 3, as the steps split the typing into two runs.
// UndoOfBackspaces is the opposite: two deletions in a row come back with one undo.
INSTANTIATE_TEST_SUITE_P(
    LineEditor, KeySequences,
    testing::Values(
        KeysCase{"Typing", "12", 1, {{Qt::Key_3}, {Qt::Key_4}}, "1342", 3, ""},
        KeysCase{
            "HomeAndEnd", "123", 1, {{Qt::Key_Home}, {Qt::Key_5}, {Qt::Key_End}}, "5123", 4, ""},
        KeysCase{"ShiftArrowsSelect",
                 "12345",
                 1,
                 {{Qt::Key_Right, Shift}, {Qt::Key_Right, Shift}},
                 "12345",
                 3,
                 "23"},
        KeysCase{
            "ShiftHomeSelectsToTheStart", "12345", 3, {{Qt::Key_Home, Shift}}, "12345", 0, "123"},
        KeysCase{"TypingReplacesTheSelection",
                 "12345",
                 1,
                 {{Qt::Key_Right, Shift}, {Qt::Key_Right, Shift}, {Qt::Key_9}},
                 "1945",
                 2,
                 ""},
        KeysCase{"CtrlArrowsMoveByWords",
                 "12 34 56",
                 0,
                 {{Qt::Key_Right, Ctrl}, {Qt::Key_Right, Ctrl}, {Qt::Key_Left, Ctrl}},
                 "12 34 56",
                 3,
                 ""},
        KeysCase{"CtrlShiftArrowSelectsAWord",
                 "12 34",
                 0,
                 {{Qt::Key_Right, Ctrl | Shift}},
                 "12 34",
                 3,
                 "12 "},
        KeysCase{
            "CtrlBackspaceDeletesAWord", "12 34", 5, {{Qt::Key_Backspace, Ctrl}}, "12 ", 3, ""},
        KeysCase{"DeleteAndBackspace",
                 "12345",
                 2,
                 {{Qt::Key_Delete}, {Qt::Key_Backspace}},
                 "145",
                 1,
                 ""},
        KeysCase{"SelectAllAndCut", "123", 1, {{Qt::Key_A, Ctrl}, {Qt::Key_X, Ctrl}}, "", 0, ""},
        KeysCase{"CopyThenPasteOverTheSelection",
                 "123",
                 3,
                 {{Qt::Key_Left, Shift}, {Qt::Key_C, Ctrl}, {Qt::Key_Home}, {Qt::Key_V, Ctrl}},
                 "3123",
                 1,
                 ""},
        KeysCase{"ShiftInsertPastes", "1", 1, {{Qt::Key_Insert, Shift}}, "1pasted", 7, ""},
        KeysCase{"UndoAndRedo",
                 "1",
                 1,
                 {{Qt::Key_2}, {Qt::Key_3}, {Qt::Key_Z, Ctrl}, {Qt::Key_Z, Ctrl | Shift}},
                 "123",
                 3,
                 ""},
        KeysCase{"CaretMoveEndsATypedRun",
                 "1",
                 1,
                 {{Qt::Key_2}, {Qt::Key_Left}, {Qt::Key_Right}, {Qt::Key_3}, {Qt::Key_Z, Ctrl}},
                 "12",
                 2,
                 ""},
        KeysCase{"UndoOfBackspaces",
                 "1234",
                 4,
                 {{Qt::Key_Backspace}, {Qt::Key_Backspace}, {Qt::Key_Z, Ctrl}},
                 "1234",
                 4,
                 ""},
        KeysCase{"RightToLeftArrowsGoByReading",
                 Hebrew,
                 0,
                 {{Qt::Key_Left}, {Qt::Key_Left}},
                 Hebrew,
                 2,
                 ""},
        KeysCase{"RightToLeftWordMove", Hebrew, 0, {{Qt::Key_Left, Ctrl}}, Hebrew, 5, ""}),
    CaseName());

// Shows `text` in both, with `select` characters selected from `selectFrom`, the focus on the
// third control, and tells whether they look the same. Each has had the focus once: a line
// edit draws its caret beside a selection made after that, but not before.
class LooksLikeALineEdit : public EditorBesideALineEdit
{
protected:
    // The order matters. The focus visits both fields before the text is set and ends on `other`,
    // so neither is grabbed as the focused one. The selection comes after the caret, because
    // placing the caret drops a selection; with a selection, the caret is then where the selection
    // put it and not at `caret`.
    void Show(const QString &text, int caret, int selectFrom = 0, int select = 0)
    {
        editor->setFocus();
        lineEdit->setFocus();
        other->setFocus();
        editor->setText(text);
        lineEdit->setText(text);
        editor->setCursorPosition(caret);
        lineEdit->setCursorPosition(caret);
        // A selection of no length would still move the caret to `selectFrom`, so it is left out:
        // "Digits" wants its caret at 5 and has `selectFrom` 0.
        if (select != 0) {
            editor->setSelection(selectFrom, select);
            lineEdit->setSelection(selectFrom, select);
        }
    }

    // Images of different sizes are never equal, so a test that resizes one field must resize the
    // other. On a mismatch both pictures go to the working directory under fixed names, where the
    // next mismatch overwrites them.
    void ExpectTheSamePixels() const
    {
        const QImage ours = editor->grab().toImage();
        const QImage qts = lineEdit->grab().toImage();
        EXPECT_TRUE(ours == qts) << "the editor looks different from Qt's line edit";
        if (ours != qts) {
            ours.save(QStringLiteral("LineEditor-ours.png"));
            qts.save(QStringLiteral("LineEditor-qt.png"));
        }
    }

    // Holds the focus while the other two are grabbed. It is given no place in the window, which
    // does no harm: a grab draws the widget itself and its children, not a sibling lying over it.
    QWidget *other = new QLineEdit(&window);
};

// A `select` of 0 means no selection, and `selectFrom` is then not used.
struct LookCase : NamedCase
{
    QString text;
    int caret;
    int selectFrom;
    int select;
};

using Looks = WithCases<LooksLikeALineEdit, LookCase>;

TEST_P(Looks, TheSameAsQtsLineEdit)
{
    const LookCase &c = GetParam();
    Show(c.text, c.caret, c.selectFrom, c.select);
    ExpectTheSamePixels();
}

// The scrolled cases hold 200 sevens and "12", far more than fits in 129 pixels: caret 202 is the
// very end and caret 0 the start. MixedDirections selects indexes 2 to 6, the "c", the space and
// three Hebrew letters, so the selection crosses the point where the direction changes.
INSTANTIATE_TEST_SUITE_P(
    LineEditor, Looks,
    testing::Values(LookCase{"Digits", "12345", 5, 0, 0}, LookCase{"Empty", "", 0, 0, 0},
                    LookCase{"Selection", "12345", 0, 1, 3},
                    LookCase{"RightToLeft", Hebrew, 0, 0, 0},
                    LookCase{"MixedDirections", QStringLiteral("abc שלום 123"), 3, 2, 5},
                    LookCase{"ScrolledToTheEnd", QString(200, u'7') + "12", 202, 0, 0},
                    LookCase{"ScrolledBackToTheStart", QString(200, u'7') + "12", 0, 0, 0},
                    LookCase{"ControlCharactersAsSpaces", QStringLiteral("1\t2\n3"), 0, 0, 0}),
    CaseName());

TEST_F(LooksLikeALineEdit, AFramelessTopAlignedEditorWithMargins)
{
    // Both shrink alike, and before the text is set, so that the 30 digits overflow the final
    // width and both have to scroll.
    for (auto *both : {static_cast<QWidget *>(editor), static_cast<QWidget *>(lineEdit)})
        both->resize(60, 22);
    editor->setFrame(false);
    lineEdit->setFrame(false);
    editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lineEdit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Margins go left, top, right, bottom: this one pushes the text down by one pixel, which shows
    // only because the text is aligned to the top.
    editor->setTextMargins(QMargins(0, 1, 0, 0));
    lineEdit->setTextMargins(QMargins(0, 1, 0, 0));
    Show(QString(30, u'5'), 30);
    ExpectTheSamePixels();
}

// A call that moves the caret while an input method composes at the end of "12345".
enum class CaretMove
{
    SetCursorPosition,
    SetSelection,
    SelectAll,
    Home
};

// Each case runs one way of moving the caret, so a call that leaves the composition open is named
// by the failing case.
struct CaretMoveCase : NamedCase
{
    CaretMove move;
};

// A template because QWidget declares none of these calls. The preedit "ni" is never committed, so
// it is still open when the caret is moved. The event goes straight to the widget, which therefore
// needs no focus.
template <class Editor> void Compose(Editor *editor, CaretMove move)
{
    QInputMethodEvent preedit(QStringLiteral("ni"), {});
    QApplication::sendEvent(editor, &preedit);
    switch (move) {
    case CaretMove::SetCursorPosition:
        editor->setCursorPosition(1);
        break;
    case CaretMove::SetSelection:
        editor->setSelection(1, 2);
        break;
    case CaretMove::SelectAll:
        editor->selectAll();
        break;
    case CaretMove::Home:
        editor->home(false);
        break;
    }
}

using CaretMovesWhileComposing = WithCases<LooksLikeALineEdit, CaretMoveCase>;

TEST_P(CaretMovesWhileComposing, EndTheCompositionFirst)
{
    Show(QStringLiteral("12345"), 5);
    Compose(editor, GetParam().move);
    Compose(lineEdit, GetParam().move);
    // The composed "ni" must not slip into the text when the move ends the composition. The pixels
    // then show whether it also left the screen and whether the caret or selection landed where Qt
    // puts it.
    EXPECT_EQ(editor->text(), "12345");
    ExpectTheSamePixels();
}

INSTANTIATE_TEST_SUITE_P(LineEditor, CaretMovesWhileComposing,
                         testing::Values(CaretMoveCase{"SetCursorPosition",
                                                       CaretMove::SetCursorPosition},
                                         CaretMoveCase{"SetSelection", CaretMove::SetSelection},
                                         CaretMoveCase{"SelectAll", CaretMove::SelectAll},
                                         CaretMoveCase{"Home", CaretMove::Home}),
                         CaseName());

TEST_F(LooksLikeALineEdit, ASelectionBeforeTheFirstFocusShowsNoCaret)
{
    // New fields are needed since Show() gives the fixture's own pair the focus first, and that is
    // the very thing this test must avoid. They take over the same places, so their sizes match
    // too.
    auto *fresh = new LineEditor(&window);
    auto *freshLineEdit = new QLineEdit(&window);
    fresh->setGeometry(editor->geometry());
    freshLineEdit->setGeometry(lineEdit->geometry());
    // Children added to a window that is already on screen stay hidden until shown.
    for (auto *both : {static_cast<QWidget *>(fresh), static_cast<QWidget *>(freshLineEdit)})
        both->show();
    fresh->setText(QStringLiteral("12345"));
    freshLineEdit->setText(QStringLiteral("12345"));
    fresh->setSelection(1, 3);
    freshLineEdit->setSelection(1, 3);

    EXPECT_TRUE(fresh->grab().toImage() == freshLineEdit->grab().toImage())
        << "the editor looks different from Qt's line edit";
}

// The rightmost column with ink in it, where the text ends.
int LastInkColumn(const QImage &shot)
{
    // Taken from row 2 at half the width, which has to lie inside the frame and above the glyphs.
    // If ink ever reached that pixel, the background itself would count as ink.
    const QColor background = shot.pixelColor(shot.width() / 2, 2);
    // Goes from right to left, so the first hit is the answer. The outer columns and rows are
    // skipped to keep the frame out: in a field of 129 by 21 the search covers columns 125 down to
    // 1 and rows 4 to 16.
    for (int x = shot.width() - 4; x > 0; --x) {
        for (int y = 4; y < shot.height() - 4; ++y) {
            if (shot.pixelColor(x, y) != background)
                return x;
        }
    }
    // No ink at all. Callers have to rule this out before comparing two results, as two blank
    // fields would agree.
    return -1;
}

TEST_F(LooksLikeALineEdit, AMegabyteShowsItsEndWhereAShortTextDoes)
{
    // Only the part on screen is laid out, and it ends at the same place; the glyphs may sit a
    // fraction of a pixel apart, as the stretch laid out starts elsewhere.
    const QString tail = QString(300, u'0') + "12";
    Show(tail, tail.size());
    const int shortEnd = LastInkColumn(editor->grab().toImage());
    // Guards the comparisons below: a blank field gives -1, and a text that ends in the left half
    // was not scrolled to its end.
    ASSERT_GT(shortEnd, editor->width() / 2);
    // No caret is set here, so the test also relies on setText() leaving the caret, and with it
    // the view, at the end of the 1,048,578 characters.
    editor->setText(QString(1 << 20, u'0') + "12");
    EXPECT_NEAR(LastInkColumn(editor->grab().toImage()), shortEnd, 1);

    // One character is typed and deleted again, so the text is the same as before and its end must
    // be too. The focus then moves away so that a caret is not taken for ink.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_3);
    QTest::keyClick(editor, Qt::Key_Backspace);
    other->setFocus();
    EXPECT_NEAR(LastInkColumn(editor->grab().toImage()), shortEnd, 1) << "typing moved the line";
    EXPECT_EQ(editor->text().size(), (1 << 20) + 2);
}

TEST_F(EditorBesideALineEdit, AClickPlacesTheCaretAndADoubleClickSelectsAWord)
{
    editor->setText(QStringLiteral("12 345 6"));
    lineEdit->setText(editor->text());
    // Both fields have the same size and text, so the same point in widget coordinates hits the
    // same character in each.
    const auto clickTwice = [](QWidget *widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(30, 10));
        QTest::mouseDClick(widget, Qt::LeftButton, {}, QPoint(30, 10));
    };
    // Each read before the focus moves on, which takes the selection away.
    clickTwice(editor);
    const QString selected = editor->selectedText();
    const int caret = editor->cursorPosition();
    clickTwice(lineEdit);
    // Without this, two fields that both selected nothing would pass the comparison below.
    EXPECT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected, lineEdit->selectedText());
    EXPECT_EQ(caret, lineEdit->cursorPosition());
}

// How the editor comes by the focus, with `select` characters of "12345" selected from
// `selectFrom` before, and what it then selects.
struct FocusCase : NamedCase
{
    Qt::FocusReason reason;
    int selectFrom;
    int select;
    QString expectedSelection;
};

using FocusEntries = WithCases<EditorBesideALineEdit, FocusCase>;

TEST_P(FocusEntries, SelectAllFromTheKeyboardAsQtsLineEditDoes)
{
    const FocusCase &c = GetParam();
    // The focus is first parked on the other field, since setting it on a widget that already has
    // it is no focus change and selects nothing. The selection is made before the focus arrives,
    // and the result is read at once, before the next call takes the focus away.
    const auto enter = [&c](auto *widget, QWidget *before) {
        before->setFocus();
        widget->setText(QStringLiteral("12345"));
        if (c.select != 0)
            widget->setSelection(c.selectFrom, c.select);
        widget->setFocus(c.reason);
        return widget->selectedText();
    };
    const QString ours = enter(editor, lineEdit);
    const QString qts = enter(lineEdit, editor);

    EXPECT_EQ(ours, c.expectedSelection);
    EXPECT_EQ(ours, qts);
}

// Tab, Backtab and a shortcut select everything, while a click, window activation and code select
// nothing. A selection made earlier survives a Tab: two characters from index 1 stay "23".
INSTANTIATE_TEST_SUITE_P(
    LineEditor, FocusEntries,
    testing::Values(FocusCase{"Tab", Qt::TabFocusReason, 0, 0, "12345"},
                    FocusCase{"Backtab", Qt::BacktabFocusReason, 0, 0, "12345"},
                    FocusCase{"Shortcut", Qt::ShortcutFocusReason, 0, 0, "12345"},
                    FocusCase{"TabKeepsASelectionMadeBefore", Qt::TabFocusReason, 1, 2, "23"},
                    FocusCase{"Click", Qt::MouseFocusReason, 0, 0, ""},
                    FocusCase{"WindowActivation", Qt::ActiveWindowFocusReason, 0, 0, ""},
                    FocusCase{"FromCode", Qt::OtherFocusReason, 0, 0, ""}),
    CaseName());

TEST_F(EditorBesideALineEdit, TheContextMenuHasQtsEntries)
{
    editor->setText(QStringLiteral("12"));
    editor->selectAll();
    // Read while the menu is up: it deletes itself once closed.
    bool shown = false;
    QStringList entries;
    // Queued before the event is sent, so it runs as soon as an event loop does, whether that is
    // one run by the menu or the wait below.
    QTimer::singleShot(0, [&] {
        auto *menu = editor->findChild<QMenu *>();
        // Leaves `shown` false, so a missing menu fails the test instead of crashing it.
        if (!menu)
            return;
        shown = menu->isVisible();
        for (const QAction *action : menu->actions()) {
            // Menu texts carry the shortcut after a tab. Only the part before it is kept, so
            // "&Undo" matches whatever shortcut the platform shows.
            if (!action->isSeparator())
                entries.append(action->text().section(u'\t', 0, 0));
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor, &event);
    // Gives the timer and the menu's deferred deletion time to run. The check for a leftover menu
    // further down would be too early without it.
    QTest::qWait(20);

    EXPECT_TRUE(shown);
    EXPECT_EQ(entries,
              QStringList({"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
    EXPECT_EQ(editor->findChild<QMenu *>(), nullptr) << "the closed menu was kept";
}

TEST_F(EditorBesideALineEdit, APreeditIsShownButNotTextUntilCommitted)
{
    editor->setText(QStringLiteral("12"));
    editor->setFocus();
    // The attribute puts a visible caret after the composed "e". The text and the surrounding text
    // must both stay "12", as an input method would otherwise be told its own unfinished input is
    // part of the text.
    QInputMethodEvent preedit(QStringLiteral("e"), {{QInputMethodEvent::Cursor, 1, 1, {}}});
    QApplication::sendEvent(editor, &preedit);
    EXPECT_EQ(editor->text(), "12");
    EXPECT_EQ(editor->inputMethodQuery(Qt::ImSurroundingText).toString(), "12");

    // An event without a preedit ends the composition, and its commit string goes in at the caret:
    // "12" becomes "12é" with the caret at 3.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(editor, &commit);
    EXPECT_EQ(editor->text(), QStringLiteral("12é"));
    EXPECT_EQ(editor->cursorPosition(), 3);
    EXPECT_EQ(editor->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);

    QInputMethodEvent replace(QString(), {});
    // The start is counted from the caret: with the caret at 3, -2 is index 1, and a length of 1
    // covers the "2". So "12é" becomes "1xé".
    replace.setCommitString(QStringLiteral("x"), -2, 1);
    QApplication::sendEvent(editor, &replace);
    EXPECT_EQ(editor->text(), QStringLiteral("1xé"));
}

TEST_F(EditorBesideALineEdit, TheSurroundingTextOfALongTextIsAStretchAroundTheCaret)
{
    editor->setText(QString(1 << 20, u'0'));
    // The caret has to be at least SurroundingTextReach from either end, or the stretch would be
    // cut short and the size expected below would be wrong.
    editor->setCursorPosition(5000);
    const QString around = editor->inputMethodQuery(Qt::ImSurroundingText).toString();
    EXPECT_EQ(around.size(), 2 * LineEditor::SurroundingTextReach);
    // This position counts from the start of the stretch, not of the text, so a full reach lies
    // before the caret. Only the absolute position gives 5000.
    EXPECT_EQ(editor->inputMethodQuery(Qt::ImCursorPosition).toInt(),
              LineEditor::SurroundingTextReach);
    EXPECT_EQ(editor->inputMethodQuery(Qt::ImAbsolutePosition).toInt(), 5000);
}

// Collects what the editor announces to assistive technology. Qt passes on no announcement
// until the platform says a screen reader listens, which only its private interface can say
// without one: the offscreen platform never does.
class Announcements
{
public:
    Announcements()
    {
        // Set before the handler is installed, because Record() follows this pointer on the events
        // it writes down. The destructor goes the other way round: listening stops, the former
        // handler returns, and only then is the pointer cleared.
        seen_ = this;
        previous_ = QAccessible::installUpdateHandler(&Record);
        Platform()->setActive(true);
    }
    ~Announcements()
    {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        seen_ = nullptr;
    }

    // One line per event in the order received: the kind, the position and the text, as in "insert
    // 2 3" for a "3" put in at position 2.
    QStringList events;

private:
    // The handler is a plain function without a context argument, so it finds its object through
    // `seen_`. The event's type decides which class it may be cast to. Events of other types are
    // dropped and do not disturb the expected lists.
    static void Record(QAccessibleEvent *event)
    {
        switch (event->type()) {
        case QAccessible::TextInserted: {
            auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
            seen_->events.append(QStringLiteral("insert %1 %2")
                                     .arg(inserted->changePosition())
                                     .arg(inserted->textInserted()));
            break;
        }
        case QAccessible::TextRemoved: {
            auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
            seen_->events.append(QStringLiteral("remove %1 %2")
                                     .arg(removed->changePosition())
                                     .arg(removed->textRemoved()));
            break;
        }
        case QAccessible::TextUpdated: {
            auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
            // Both texts are filled in by one call, so a percent sign in the removed text is not
            // taken for a place marker. The removed text comes first.
            seen_->events.append(QStringLiteral("update %1 %2 %3")
                                     .arg(updated->changePosition())
                                     .arg(updated->textRemoved(), updated->textInserted()));
            break;
        }
        case QAccessible::TextCaretMoved:
            seen_->events.append(
                QStringLiteral("caret %1")
                    .arg(static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition()));
            break;
        default:
            break;
        }
    }

    static QPlatformAccessibility *Platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    // Shared by the whole class, so only one object may exist at a time: a second one would take
    // over the events, and its destructor would leave the first without a target.
    static inline Announcements *seen_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(EditorBesideALineEdit, AScreenReaderReadsTheTextAndCaretWhileTyping)
{
    editor->setText(QStringLiteral("12"));
    editor->setFocus();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(editor);
    ASSERT_NE(accessible, nullptr);
    // Created after the text and the focus are set, so the list holds only what the three keys
    // cause.
    Announcements announced;
    // If accessibility stayed off, the list would be empty whatever the editor did. Stopping here
    // tells that apart from a silent editor.
    ASSERT_TRUE(QAccessible::isActive());
    QTest::keyClick(editor, Qt::Key_3);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Backspace);

    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    QAccessibleTextInterface *text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), "13");
    EXPECT_EQ(text->cursorPosition(), 1);
    EXPECT_EQ(accessible->text(QAccessible::Value), "13");
    // From "12" with the caret at 2: typing 3 inserts at 2 and moves the caret to 3, Left moves it
    // to 2, and Backspace removes the "2" at position 1, leaving "13" and the caret at 1.
    EXPECT_EQ(announced.events,
              QStringList({"insert 2 3", "caret 3", "caret 2", "remove 1 2", "caret 1"}));

    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    // The interface must change the text as well as read it: "9" put in at 0 turns "13" into
    // "913".
    editable->insertText(0, QStringLiteral("9"));
    EXPECT_EQ(editor->text(), "913");
}

// A text set by the program is announced as Qt's line edit announces it, as the old text giving
// way to the new one: a screen reader then reads the new text (a count set by its arrows).
TEST_F(EditorBesideALineEdit, ASetTextIsAnnouncedAsInQtsLineEdit)
{
    // The first text is set before listening starts, so each run begins from "12". The listener
    // ends with each call, so the runs for the two widgets never overlap.
    const auto textsAnnouncedOnSetting = [](auto *widget) {
        widget->setText(QStringLiteral("12"));
        Announcements announced;
        for (const char *text : {"7", "", "345"})
            widget->setText(QString::fromLatin1(text));
        // Only the changes of text are compared. Caret events are taken out, so their number and
        // order may differ between the two widgets.
        announced.events.removeIf([](const QString &event) { return event.startsWith("caret"); });
        return announced.events;
    };

    const QStringList byLineEdit = textsAnnouncedOnSetting(lineEdit);
    EXPECT_EQ(textsAnnouncedOnSetting(editor), byLineEdit);
    // From "12" to "7" is an update, from "7" to nothing a plain removal, and from nothing to
    // "345" a plain insertion. Pinning the list also keeps two silent widgets from passing as
    // equal.
    EXPECT_EQ(byLineEdit, QStringList({"update 0 12 7", "remove 0 7", "insert 0 345"}));
}

// Text dragged in from elsewhere onto "abcdef", dropped before the character at `at`.
struct DropCase : NamedCase
{
    bool holdsText;
    bool enabled;
    int selectionStart;
    int selectionLength;
    int at;
    // Expected alike for the enter, the move and the drop: a drag that will be refused has to be
    // refused from its first event on.
    bool accepted;
    QString expectedText;
};

struct DropOutcome
{
    bool entered;
    bool moved;
    bool dropped;
};

// Sends the events in the order of a real drag, but sends all three even if the first is refused.
// No drag is really running, so the data counts as coming from elsewhere. The events only point to
// `data`, which has to outlive the call.
DropOutcome DropOn(QWidget *widget, const QPoint &at, const QMimeData &data)
{
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &drop);
    return {enter.isAccepted(), move.isAccepted(), drop.isAccepted()};
}

using Drops = WithCases<EditorBesideALineEdit, DropCase>;

TEST_P(Drops, InsertTextAsQtsLineEditDoesAndUndoAtOnce)
{
    const DropCase &c = GetParam();
    QMimeData data;
    if (c.holdsText)
        data.setText(QStringLiteral("XY"));
    else
        data.setHtml(QStringLiteral("<b>XY</b>"));
    // Both have to be switched together, or the comparison with the line edit would mean nothing
    // for the disabled case.
    for (QWidget *widget : {static_cast<QWidget *>(editor), static_cast<QWidget *>(lineEdit)})
        widget->setEnabled(c.enabled);
    editor->setText(QStringLiteral("abcdef"));
    editor->setSelection(c.selectionStart, c.selectionLength);
    lineEdit->setText(editor->text());
    lineEdit->setSelection(c.selectionStart, c.selectionLength);
    // Just inside the character, nearer its left edge.
    const int x = editor->CharacterRect(c.at).left() + 1;
    // Starts after the text is set, so only the drop can add to it.
    QSignalSpy edited(editor, &LineEditor::textEdited);

    const DropOutcome outcome = DropOn(editor, QPoint(x, 10), data);
    DropOn(lineEdit, QPoint(x, 10), data);

    EXPECT_EQ(outcome.entered, c.accepted);
    EXPECT_EQ(outcome.moved, c.accepted);
    EXPECT_EQ(outcome.dropped, c.accepted);
    EXPECT_EQ(editor->text(), c.expectedText);
    EXPECT_EQ(editor->text(), lineEdit->text());
    EXPECT_EQ(editor->cursorPosition(), lineEdit->cursorPosition());
    EXPECT_EQ(editor->selectedText(), lineEdit->selectedText());
    EXPECT_EQ(edited.size(), c.accepted ? 1 : 0) << "a drop is not edited as typing is";
    // One undo has to bring back the whole text and leave nothing more to undo, so setText() must
    // not leave a step behind either. For a refused drop the undo has nothing to do, and the text
    // stays.
    editor->undo();
    EXPECT_EQ(editor->text(), "abcdef");
    EXPECT_FALSE(editor->isUndoAvailable()) << "the drop took more than one undo step";
}

// OntoTheSelection selects "bcd" and drops before the "c": the result is "abXYcdef", as a drop
// inserts and does not replace the selection as typing would. BesideASelectionWhichStays drops at
// 1 with "ef" selected, and that selection has to move along with its letters.
INSTANTIATE_TEST_SUITE_P(
    LineEditor, Drops,
    testing::Values(DropCase{"IntoTheText", true, true, 6, 0, 2, true, "abXYcdef"},
                    DropCase{"BesideASelectionWhichStays", true, true, 4, 2, 1, true, "aXYbcdef"},
                    DropCase{"OntoTheSelection", true, true, 1, 3, 2, true, "abXYcdef"},
                    DropCase{"OfDataWithoutText", false, true, 6, 0, 2, false, "abcdef"},
                    DropCase{"OntoADisabledEditor", true, false, 6, 0, 2, false, "abcdef"}),
    CaseName());

// A text put in whose reading runs out of memory, by each way that puts text in.
struct UnreadableCase : NamedCase
{
    std::function<void(LineEditor &)> putIn;
};

void PasteUnreadable(LineEditor &editor, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The clipboard takes ownership of the data. Reading it fails only once the key makes the
    // editor paste.
    QGuiApplication::clipboard()->setMimeData(new UnreadableMimeData);
    QTest::keyClick(&editor, key, modifiers);
}

using UnreadableText = WithCases<EditorBesideALineEdit, UnreadableCase>;

TEST_P(UnreadableText, LeavesTheTextAsItWasAndSaysSoInOneWarning)
{
    editor->setText(QStringLiteral("12"));
    // The "1" is selected so that an editor which deletes the selection before reading the new
    // text is caught: it would be left with "2".
    editor->setSelection(0, 1);
    editor->setFocus();
    QSignalSpy changed(editor, &LineEditor::textChanged);
    // Has to be in place before the text is put in, so that it is there when the warning comes up.
    ErrorBoxCloser boxes;

    GetParam().putIn(*editor);
    EXPECT_EQ(editor->text(), "12");
    EXPECT_EQ(editor->selectedText(), "1");
    EXPECT_TRUE(changed.isEmpty());
    // Stops here if there is not exactly one box, as the lines below read the first.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Недостаточно памяти: текст не вставлен.");
    EXPECT_EQ(boxes.Shown()[0].icon, QMessageBox::Warning);

    // The selection survived the failure, so the typed "5" replaces the "1" and gives "52".
    QTest::keyClicks(editor, QStringLiteral("5"));
    EXPECT_EQ(editor->text(), "52") << "the editor goes on taking keys";
    // Keeps the unreadable data from being pasted by a later test.
    QGuiApplication::clipboard()->clear();
}

INSTANTIATE_TEST_SUITE_P(
    LineEditor, UnreadableText,
    testing::Values(UnreadableCase{"CtrlV",
                                   [](LineEditor &editor) {
                                       PasteUnreadable(editor, Qt::Key_V, Qt::ControlModifier);
                                   }},
                    UnreadableCase{"ShiftInsert",
                                   [](LineEditor &editor) {
                                       PasteUnreadable(editor, Qt::Key_Insert, Qt::ShiftModifier);
                                   }},
                    UnreadableCase{"Drop",
                                   [](LineEditor &editor) {
                                       const UnreadableMimeData data;
                                       const DropOutcome dropped =
                                           DropOn(&editor, editor.CharacterRect(1).center(), data);
                                       // A refused drop would leave the text alone as well. This
                                       // shows that the editor took the drop and failed while
                                       // reading it.
                                       EXPECT_TRUE(dropped.dropped)
                                           << "the drop was refused, not failed";
                                   }}),
    CaseName());

TEST_F(EditorBesideALineEdit, TheWindowComingBackTakesTheSelectionFromAnEditorWithoutTheFocus)
{
    // Takes the focus so that neither field under test has it when the window is left and comes
    // back.
    auto *focused = new QLineEdit(&window);
    focused->setGeometry(8, 40, 129, 21);
    focused->show();
    focused->setFocus();
    editor->setText(QStringLiteral("12345"));
    lineEdit->setText(editor->text());
    editor->setSelection(1, 2);
    lineEdit->setSelection(1, 2);
    {
        // Takes the activation away from the test window, which then gets it back. It has to live
        // until then, so that the window comes back by being activated and not because the other
        // one closed.
        QWidget elsewhere;
        ASSERT_TRUE(ShowActive(elsewhere));
        ASSERT_TRUE(ShowActive(window));
    }
    QTest::qWait(10);

    EXPECT_FALSE(editor->hasSelectedText());
    EXPECT_FALSE(lineEdit->hasSelectedText());
    EXPECT_EQ(editor->cursorPosition(), lineEdit->cursorPosition());
}

// Takes any drop, as a window that opens dropped files does.
class DropTarget : public QWidget
{
public:
    explicit DropTarget(QWidget *parent) : QWidget(parent) { setAcceptDrops(true); }

    // How many drops reached this widget, which tells a drop passed on by a child from one the
    // child kept.
    int dropped = 0;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override
    {
        ++dropped;
        event->acceptProposedAction();
    }
};

TEST_F(EditorBesideALineEdit, ADropOfOnlyUrlsIsLeftToTheWidgetsBehind)
{
    auto *target = new DropTarget(&window);
    target->setGeometry(0, 40, 300, 40);
    // A child of the target, since a drag that a widget refuses is offered to its parents.
    auto *inner = new LineEditor(target);
    inner->setGeometry(8, 8, 129, 21);
    target->show();
    inner->setText(QStringLiteral("abc"));
    QMimeData files;
    // QMimeData also reports text when it holds only URLs, so asking whether there is text is not
    // enough to tell files from text.
    files.setUrls({QUrl(QStringLiteral("file:///home/user/table.csv"))});
    QMimeData text;
    text.setText(QStringLiteral("d"));

    DropOn(inner, QPoint(10, 10), files);
    EXPECT_EQ(inner->text(), "abc");
    EXPECT_EQ(target->dropped, 1) << "the files did not reach the widget behind the editor";

    // Four pixels from the right edge is well past the end of "abc", so the "d" is appended.
    DropOn(inner, QPoint(inner->width() - 4, 10), text);
    EXPECT_EQ(inner->text(), "abcd");
    EXPECT_EQ(target->dropped, 1) << "the text went on past the editor";
}

} // namespace
