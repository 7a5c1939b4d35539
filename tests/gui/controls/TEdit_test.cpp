#include "gui/controls/TEdit.h"

#include "support/Cases.h"
#include "support/KeyRecorder.h"
#include "support/PrintQString.h"
#include "support/WindowWithControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// Qt names a key of a Cyrillic layout by its capital letter.
constexpr auto CyrillicEf = Qt::Key(u'Ф');
constexpr WORD VkShift = 16;
constexpr WORD VkControl = 17;

} // namespace

// An active window with the edit and a second control to move the focus to and from.
class Edit : public WindowWithControls
{
protected:
    void SetUp() override
    {
        window.resize(300, 60);
        other->setGeometry(8, 8, 129, 21);
        edit->setGeometry(150, 8, 129, 21);
        ASSERT_EQ(keys.Listen(), QString());
        ASSERT_TRUE(ShowActive(window));
        edit->setFocus();
    }

    TEdit *other = new TEdit(&window);
    TEdit *edit = new TEdit(&window);
    KeyRecorder keys{*edit};
};

struct KeyCase : NamedCase
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    WORD code;
    TShiftState shift;
};

using KeyCode = WithCases<Edit, KeyCase>;

TEST_P(KeyCode, PressAndReleaseRaiseTheVirtualKeyCode)
{
    const KeyCase &c = GetParam();
    // The text matters only where Qt cannot derive it from the key.
    const QString text = c.key == CyrillicEf ? QStringLiteral("ф") : QString();
    QTest::sendKeyEvent(QTest::Click, edit, c.key, text, c.modifiers);

    // Modifiers come as keys of their own, before and after the key itself.
    std::vector<RecordedKey> seen;
    std::copy_if(keys.seen.begin(), keys.seen.end(), std::back_inserter(seen),
                 [](const RecordedKey &key) { return key.key != VkShift && key.key != VkControl; });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].down);
    EXPECT_EQ(seen[0].key, c.code);
    EXPECT_EQ(seen[0].shift, c.shift);
    EXPECT_FALSE(seen[1].down);
    EXPECT_EQ(seen[1].key, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, KeyCode,
    testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, VK_RETURN, {}},
                    KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN, {}},
                    KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, VK_BACK, {}},
                    KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE, {}},
                    KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, 37, {}},
                    KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, VK_UP, {}},
                    KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, 39, {}},
                    KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, VK_DOWN, {}},
                    KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, 36, {}},
                    KeyCase{"End", Qt::Key_End, Qt::NoModifier, 35, {}},
                    KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, 46, {}},
                    KeyCase{"Digit0", Qt::Key_0, Qt::NoModifier, '0', {}},
                    KeyCase{"Digit9", Qt::Key_9, Qt::NoModifier, '9', {}},
                    KeyCase{"KeypadDigit5", Qt::Key_5, Qt::KeypadModifier, 101, {}},
                    KeyCase{"LetterA", Qt::Key_A, Qt::NoModifier, 'A', {}},
                    KeyCase{"ShiftZ", Qt::Key_Z, Qt::ShiftModifier, 'Z', ssShift},
                    KeyCase{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, 36, ssCtrl},
                    KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, 112, {}},
                    KeyCase{"CyrillicLetter", CyrillicEf, Qt::NoModifier, 0xFF, {}}),
    CaseName());

TEST_F(Edit, TypedCharactersRaiseKeyDownBeforeTheyReachTheEdit)
{
    QTest::keyClick(edit, 'a'); // lower case: the code is the letter's, whatever the case
    QTest::keyClicks(edit, "7");

    EXPECT_EQ(edit->Text(), "a7");
    ASSERT_EQ(keys.seen.size(), 4u);
    EXPECT_EQ(keys.seen[0].key, 'A');
    EXPECT_EQ(keys.seen[2].key, '7');
    EXPECT_EQ(keys.seen[2].textBefore, "a");
}

TEST_F(Edit, ReturnStillReachesTheEdit)
{
    QSignalSpy returnPressed(edit, &TEdit::returnPressed);
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(returnPressed.count(), 1);
    ASSERT_FALSE(keys.seen.empty());
    EXPECT_EQ(keys.seen[0].key, VK_RETURN);
}

TEST_F(Edit, AKeySetToZeroByOnKeyDownIsSwallowed)
{
    edit->SetText("12");
    keys.swallowed = VK_BACK;
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "12");

    keys.swallowed = '5';
    QTest::keyClicks(edit, "456");
    EXPECT_EQ(edit->Text(), "1246");
}

TEST_F(Edit, AHeldKeyRaisesKeyDownPerRepeatAndKeyUpOnceAtTheEnd)
{
    const auto send = [this](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Backspace, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(edit, &event);
    };
    edit->SetText("123");
    send(QEvent::KeyPress, false);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    send(QEvent::KeyRelease, false);

    EXPECT_EQ(edit->Text(), "");
    ASSERT_EQ(keys.seen.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(keys.seen[i].down);
    EXPECT_FALSE(keys.seen[3].down);
    EXPECT_EQ(keys.seen[3].textBefore, "");
}

TEST_F(Edit, WritesFromCodeRaiseNoKeyEvents)
{
    edit->SetText("55");
    edit->SetSelStart(0);
    edit->SetSelLength(1);
    EXPECT_TRUE(keys.seen.empty());
}

TEST_F(Edit, TakesAnyLengthOfText)
{
    const QString longText(40000, u'7');
    edit->SetText(longText);
    EXPECT_EQ(edit->Text(), longText);
    edit->end(false);
    QTest::keyClicks(edit, "8");
    EXPECT_EQ(edit->Text().size(), longText.size() + 1);
}

struct SelectionCase : NamedCase
{
    QString text;
    std::optional<int> start;
    std::optional<int> length;
    QString selected;
    int caret;
};

using Selection = WithCases<Edit, SelectionCase>;

TEST_P(Selection, StartPlacesTheCaretAndLengthSelectsFromTheSelectionStart)
{
    const SelectionCase &c = GetParam();
    edit->SetText(c.text);
    edit->selectAll();

    if (c.start)
        edit->SetSelStart(*c.start);
    if (c.length)
        edit->SetSelLength(*c.length);

    EXPECT_EQ(edit->selectedText(), c.selected);
    EXPECT_EQ(edit->cursorPosition(), c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, Selection,
    testing::Values(SelectionCase{"StartOnly", "12345", 2, std::nullopt, "", 2},
                    SelectionCase{"Middle", "12345", 1, 2, "23", 3},
                    SelectionCase{"WholeOne", "1", 0, 1, "1", 1},
                    SelectionCase{"LengthPastTheEnd", "123", 1, 10, "23", 3},
                    SelectionCase{"StartPastTheEnd", "123", 10, 1, "", 3},
                    SelectionCase{"ZeroLength", "123", 1, 0, "", 1},
                    SelectionCase{"LengthOnly", "12345", std::nullopt, 2, "12", 2}),
    CaseName());

TEST_F(Edit, ASelectedOneIsReplacedByTheNextDigit)
{
    edit->SetText("1");
    edit->SetSelStart(0);
    edit->SetSelLength(1);
    QTest::keyClicks(edit, "7");
    EXPECT_EQ(edit->Text(), "7");
}

TEST_F(Edit, TabAndBacktabIntoTheEditSelectAllOfIt)
{
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        edit->SetText("123");
        edit->SetSelStart(1);
        other->setFocus();
        QTest::keyClick(other, key);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), "123");
    }
}

TEST_F(Edit, AClickIntoTheEditPlacesTheCaretInstead)
{
    edit->SetText("123");
    other->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), edit);
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(Edit, TheWindowsFirstActivationSelectsAllButItsReturnDoesNot)
{
    QWidget fresh;
    auto *first = new TEdit(&fresh);
    first->SetText("3");
    ASSERT_TRUE(ShowActive(fresh));
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->selectedText(), "3");

    first->SetText("45");
    first->SetSelStart(1);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    fresh.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_FALSE(first->hasSelectedText());
    EXPECT_EQ(first->cursorPosition(), 1);
}
