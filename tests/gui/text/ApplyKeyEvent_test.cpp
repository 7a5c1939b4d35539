// What each key does to the text, with no widget: the keys that every key scheme binds alike.

#include "gui/text/ApplyKeyEvent.h"

#include "support/Cases.h"
#include "support/PrintQString.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Hands out "pasted" from the clipboard and "primary" from the primary selection, and keeps
// what was copied.
class FakeClipboard final : public KeyClipboard
{
public:
    QString Text(QClipboard::Mode mode) const override
    {
        return mode == QClipboard::Selection ? QStringLiteral("primary") : QStringLiteral("pasted");
    }
    void SetText(const QString &text) override { copied = text; }

    std::optional<QString> copied;
};

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = QString();
};

// Keys pressed in `text` with the selection from `anchor` to `caret`; whether the editor took
// the last one, and what came of them all.
struct KeyCase : NamedCase
{
    QString text;
    qsizetype anchor;
    qsizetype caret;
    std::vector<Key> keys;
    bool handled;
    QString expectedText;
    qsizetype expectedAnchor;
    qsizetype expectedCaret;
    std::optional<QString> copied = std::nullopt;
};

class Keys : public testing::TestWithParam<KeyCase>
{
};

TEST_P(Keys, EditOrMoveTheText)
{
    const KeyCase &c = GetParam();
    LineText text;
    text.SetText(c.text);
    text.SetSelection(c.anchor, c.caret);
    FakeClipboard clipboard;
    bool handled = false;
    for (const Key &key : c.keys) {
        const QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers, key.text);
        handled = ApplyKeyEvent(event, text, clipboard);
    }

    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(text.Text(), c.expectedText);
    EXPECT_EQ(text.Anchor(), c.expectedAnchor);
    EXPECT_EQ(text.Caret(), c.expectedCaret);
    EXPECT_EQ(clipboard.copied, c.copied);
}

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;
const QString Emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
const QString Hebrew = QStringLiteral("שלום עולם");

INSTANTIATE_TEST_SUITE_P(
    ApplyKeyEvent, Keys,
    testing::Values(
        KeyCase{"TypesAtTheCaret", "12", 1, 1, {{Qt::Key_3, {}, "3"}}, true, "132", 2, 2},
        KeyCase{"TypesOverTheSelection", "1234", 1, 3, {{Qt::Key_9, {}, "9"}}, true, "194", 2, 2},
        KeyCase{"TypesAZeroWidthJoiner",
                "a",
                1,
                1,
                {{Qt::Key_unknown, {}, QStringLiteral("\u200D")}},
                true,
                QStringLiteral("a\u200D"),
                2,
                2},
        KeyCase{"TypesACharacterBeyondTheBasicPlane",
                "1",
                1,
                1,
                {{Qt::Key_unknown, {}, Emoji}},
                true,
                "1" + Emoji,
                3,
                3},
        KeyCase{"TypesARightToLeftMark",
                "1",
                1,
                1,
                {{Qt::Key_unknown, {}, QStringLiteral("\u200F")}},
                true,
                QStringLiteral("1\u200F"),
                2,
                2},
        KeyCase{"TypesASoftHyphen",
                "1",
                1,
                1,
                {{Qt::Key_unknown, {}, QStringLiteral("\u00AD")}},
                true,
                QStringLiteral("1\u00AD"),
                2,
                2},
        KeyCase{"LeavesCtrlWithAPrintableText",
                "12",
                2,
                2,
                {{Qt::Key_Period, Ctrl, "."}},
                false,
                "12",
                2,
                2},
        KeyCase{"LeavesCtrlShiftWithAPrintableText",
                "12",
                2,
                2,
                {{Qt::Key_Underscore, Ctrl | Shift, "_"}},
                false,
                "12",
                2,
                2},
        KeyCase{"TypesAltGrText",
                "12",
                2,
                2,
                {{Qt::Key_At, Ctrl | Qt::AltModifier, "@"}},
                true,
                "12@",
                3,
                3},
        KeyCase{"TypesAJoinerWithCtrlShift",
                "a",
                1,
                1,
                {{Qt::Key_unknown, Ctrl | Shift, QStringLiteral("\u200C")}},
                true,
                QStringLiteral("a\u200C"),
                2,
                2},
        KeyCase{"LeavesAControlCharacter",
                "12",
                2,
                2,
                {{Qt::Key_Escape, {}, "\x1b"}},
                false,
                "12",
                2,
                2},
        KeyCase{"LeavesAKeyWithoutText", "12", 2, 2, {{Qt::Key_F5}}, false, "12", 2, 2},
        KeyCase{
            "LeavesReturnToTheWidget", "12", 2, 2, {{Qt::Key_Return, {}, "\r"}}, false, "12", 2, 2},
        KeyCase{"UndoTakesBackATypedRun",
                "1",
                1,
                1,
                {{Qt::Key_2, {}, "2"}, {Qt::Key_3, {}, "3"}, {Qt::Key_Z, Ctrl}},
                true,
                "1",
                1,
                1},
        KeyCase{"RedoRepeatsIt",
                "1",
                1,
                1,
                {{Qt::Key_2, {}, "2"}, {Qt::Key_Z, Ctrl}, {Qt::Key_Z, Ctrl | Shift}},
                true,
                "12",
                2,
                2},
        KeyCase{"SelectsAll", "123", 1, 1, {{Qt::Key_A, Ctrl}}, true, "123", 0, 3},
        KeyCase{"CopiesTheSelection", "123", 1, 3, {{Qt::Key_C, Ctrl}}, true, "123", 1, 3, "23"},
        KeyCase{
            "CopiesNothingWithoutASelection", "123", 1, 1, {{Qt::Key_C, Ctrl}}, true, "123", 1, 1},
        KeyCase{"CutsTheSelection", "123", 0, 2, {{Qt::Key_X, Ctrl}}, true, "3", 0, 0, "12"},
        KeyCase{
            "CutsNothingWithoutASelection", "123", 1, 1, {{Qt::Key_X, Ctrl}}, true, "123", 1, 1},
        KeyCase{"PastesOverTheSelection", "123", 1, 2, {{Qt::Key_V, Ctrl}}, true, "1pasted3", 7, 7},
        KeyCase{"ShiftInsertPastes", "1", 1, 1, {{Qt::Key_Insert, Shift}}, true, "1pasted", 7, 7},
        KeyCase{"HomeMoves", "123", 1, 1, {{Qt::Key_Home}}, true, "123", 0, 0},
        KeyCase{"EndMoves", "123", 1, 1, {{Qt::Key_End}}, true, "123", 3, 3},
        KeyCase{"ShiftHomeSelectsToTheStart",
                "12345",
                3,
                3,
                {{Qt::Key_Home, Shift}},
                true,
                "12345",
                3,
                0},
        KeyCase{
            "ShiftEndSelectsToTheEnd", "12345", 3, 3, {{Qt::Key_End, Shift}}, true, "12345", 3, 5},
        KeyCase{"RightStepsOverASurrogatePair",
                Emoji + "1",
                0,
                0,
                {{Qt::Key_Right}},
                true,
                Emoji + "1",
                2,
                2},
        KeyCase{"ShiftRightSelectsALetterWithItsMark",
                QStringLiteral("e\u0301b"),
                0,
                0,
                {{Qt::Key_Right, Shift}},
                true,
                QStringLiteral("e\u0301b"),
                0,
                2},
        KeyCase{"LeftGoesOnInRightToLeftText", Hebrew, 0, 0, {{Qt::Key_Left}}, true, Hebrew, 1, 1},
        KeyCase{
            "CtrlRightGoesOverAWord", "12 34", 0, 0, {{Qt::Key_Right, Ctrl}}, true, "12 34", 3, 3},
        KeyCase{"CtrlShiftLeftSelectsAWord",
                "12 34",
                5,
                5,
                {{Qt::Key_Left, Ctrl | Shift}},
                true,
                "12 34",
                5,
                3},
        KeyCase{"BackspaceTakesASurrogatePair",
                "a" + Emoji,
                3,
                3,
                {{Qt::Key_Backspace}},
                true,
                "a",
                1,
                1},
        KeyCase{"BackspaceTakesACombiningMarkAlone",
                QStringLiteral("ae\u0301"),
                3,
                3,
                {{Qt::Key_Backspace}},
                true,
                "ae",
                2,
                2},
        KeyCase{"DeleteTakesALetterWithItsMark",
                QStringLiteral("e\u0301b"),
                0,
                0,
                {{Qt::Key_Delete}},
                true,
                "b",
                0,
                0},
        KeyCase{"CtrlLeftStopsAtAControlCharacterShownAsASpace",
                QStringLiteral("ab\x01"
                               "cd"),
                5,
                5,
                {{Qt::Key_Left, Ctrl}},
                true,
                QStringLiteral("ab\x01"
                               "cd"),
                3,
                3},
        KeyCase{"CtrlRightStopsAfterAnObjectReplacementShownAsASpace",
                QStringLiteral("ab\uFFFCcd"),
                0,
                0,
                {{Qt::Key_Right, Ctrl}},
                true,
                QStringLiteral("ab\uFFFCcd"),
                3,
                3},
        KeyCase{"ShiftLeftTakesOneOfCarriageReturnAndLineFeed",
                QStringLiteral("a\r\nb"),
                3,
                3,
                {{Qt::Key_Left, Shift}},
                true,
                QStringLiteral("a\r\nb"),
                3,
                2},
        KeyCase{"LeftGoesOnInRightToLeftTextAfterAnEmoji",
                Emoji + " " + Hebrew,
                0,
                0,
                {{Qt::Key_Left}},
                true,
                Emoji + " " + Hebrew,
                2,
                2},
        KeyCase{"DeleteTakesTheNextCharacter", "123", 1, 1, {{Qt::Key_Delete}}, true, "13", 1, 1},
        KeyCase{"CtrlBackspaceTakesAWord",
                "12 34",
                5,
                5,
                {{Qt::Key_Backspace, Ctrl}},
                true,
                "12 ",
                3,
                3},
        KeyCase{"CtrlDeleteTakesTheRestOfAWord",
                "12 34 56",
                3,
                3,
                {{Qt::Key_Delete, Ctrl}},
                true,
                "12 56",
                3,
                3}),
    CaseName());

struct OverrideCase : NamedCase
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool taken;
};

class Shortcuts : public testing::TestWithParam<OverrideCase>
{
};

TEST_P(Shortcuts, GiveWayToTheEditorsOwnKeysOnly)
{
    const OverrideCase &c = GetParam();
    const QKeyEvent event(QEvent::ShortcutOverride, c.key, c.modifiers);
    EXPECT_EQ(OverridesShortcuts(event), c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    ApplyKeyEvent, Shortcuts,
    testing::Values(OverrideCase{"Copy", Qt::Key_C, Ctrl, true},
                    OverrideCase{"Undo", Qt::Key_Z, Ctrl, true},
                    OverrideCase{"SelectAll", Qt::Key_A, Ctrl, true},
                    OverrideCase{"WordMove", Qt::Key_Left, Ctrl, true},
                    OverrideCase{"ALetter", Qt::Key_A, Qt::NoModifier, true},
                    OverrideCase{"AShiftedLetter", Qt::Key_A, Shift, true},
                    OverrideCase{"AKeypadDigit", Qt::Key_5, Qt::KeypadModifier, true},
                    OverrideCase{"Left", Qt::Key_Left, Qt::NoModifier, true},
                    OverrideCase{"ShiftHome", Qt::Key_Home, Shift, true},
                    OverrideCase{"Delete", Qt::Key_Delete, Qt::NoModifier, true},
                    OverrideCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, true},
                    OverrideCase{"Up", Qt::Key_Up, Qt::NoModifier, false},
                    OverrideCase{"Escape", Qt::Key_Escape, Qt::NoModifier, false},
                    OverrideCase{"Return", Qt::Key_Return, Qt::NoModifier, false},
                    OverrideCase{"F1", Qt::Key_F1, Qt::NoModifier, false},
                    OverrideCase{"AltLetter", Qt::Key_A, Qt::AltModifier, false},
                    OverrideCase{"CtrlQ", Qt::Key_Q, Ctrl, false}),
    CaseName());

} // namespace
