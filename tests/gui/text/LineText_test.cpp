#include "gui/text/LineText.h"

#include "support/Cases.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = LineText::EditKind;

// Edits from a text with the caret at its end, then one undo: what the undo gives back.
struct UndoCase : NamedCase
{
    QString text;
    std::function<void(LineText &)> edits;
    QString afterEdits;
    QString afterUndo;
};

class UndoSteps : public testing::TestWithParam<UndoCase>
{
};

TEST_P(UndoSteps, UndoTakesBackOneStepAndRedoRepeatsIt)
{
    const UndoCase &c = GetParam();
    LineText text;
    text.SetText(c.text);
    c.edits(text);
    ASSERT_EQ(text.Text(), c.afterEdits);
    text.Undo();
    EXPECT_EQ(text.Text(), c.afterUndo);
    text.Redo();
    EXPECT_EQ(text.Text(), c.afterEdits);
}

void TypeAt(LineText &text, const QString &typed)
{
    for (QChar character : typed)
        text.Insert(QString(character), Kind::Typing);
}

INSTANTIATE_TEST_SUITE_P(
    LineText, UndoSteps,
    testing::Values(
        UndoCase{"TypedRunIsOneStep", "1", [](LineText &lt) { TypeAt(lt, "234"); }, "1234", "1"},
        UndoCase{"CaretMoveEndsATypedRun", "1",
                 [](LineText &lt) {
                     TypeAt(lt, "2");
                     lt.MoveCaret(0, false);
                     TypeAt(lt, "3");
                 },
                 "312", "12"},
        UndoCase{"BackspacesAreOneStep", "1234",
                 [](LineText &lt) {
                     lt.Backspace();
                     lt.Backspace();
                 },
                 "12", "1234"},
        UndoCase{"DeletesAreOneStep", "1234",
                 [](LineText &lt) {
                     lt.MoveCaret(1, false);
                     lt.Delete();
                     lt.Delete();
                 },
                 "14", "1234"},
        UndoCase{"TypingOverASelection", "1234",
                 [](LineText &lt) {
                     lt.SetSelection(1, 3);
                     TypeAt(lt, "ab");
                 },
                 "1ab4", "1234"},
        UndoCase{"PasteIsAStepOfItsOwn", "12",
                 [](LineText &lt) {
                     TypeAt(lt, "3");
                     lt.Insert("45");
                 },
                 "12345", "123"},
        UndoCase{"BackspaceTakesASurrogatePairWhole", QStringLiteral("a\U0001F600"),
                 [](LineText &lt) { lt.Backspace(); }, "a", QStringLiteral("a\U0001F600")},
        UndoCase{"BackspaceTakesACombiningMarkAlone", QStringLiteral("ae\u0301"),
                 [](LineText &lt) { lt.Backspace(); }, "ae", QStringLiteral("ae\u0301")},
        UndoCase{"BackspaceTakesTheLastPartOfAConjunct", QStringLiteral("\u0915\u094D\u0937"),
                 [](LineText &lt) { lt.Backspace(); }, QStringLiteral("\u0915\u094D"),
                 QStringLiteral("\u0915\u094D\u0937")}),
    CaseName());

TEST(LineText, UndoRestoresTheSelectionAndANewEditDropsTheRedo)
{
    LineText text;
    text.SetText("12345");
    text.SetSelection(1, 3);
    text.Insert("x");
    text.Undo();
    EXPECT_EQ(text.SelectedText(), "23");
    EXPECT_EQ(text.Caret(), 3);
    text.Insert("y", Kind::Typing);
    EXPECT_FALSE(text.CanRedo());
    EXPECT_EQ(text.Text(), "1y45");
}

TEST(LineText, TheHistoryIsBoundedInStepsAndInText)
{
    LineText text;
    for (std::size_t i = 0; i < LineText::UndoStepLimit + 20; ++i)
        text.Insert("x"); // a paste each: no typed run
    EXPECT_EQ(text.UndoSteps(), LineText::UndoStepLimit);

    const QString big(LineText::UndoTextLimit / 2 + 1, u'1');
    text.Insert(big);
    text.Insert(big);
    EXPECT_EQ(text.UndoSteps(), 1u) << "two big pastes exceed the text bound: the older goes";
    text.Undo();
    EXPECT_EQ(text.Text().size(), LineText::UndoStepLimit + 20 + big.size());

    const QString huge(LineText::UndoTextLimit + 1, u'2');
    text.SetText(QString());
    text.Insert(huge);
    EXPECT_EQ(text.UndoSteps(), 1u) << "the newest step is kept whatever its size";
}

struct MoveCase : NamedCase
{
    QString text;
    qsizetype from;
    qsizetype nextWord;
    qsizetype previousWord;
    std::pair<qsizetype, qsizetype> word;
};

class WordMoves : public testing::TestWithParam<MoveCase>
{
};

TEST_P(WordMoves, GoOverAWordOrSeparatorsThenSpaces)
{
    const MoveCase &c = GetParam();
    LineText text;
    text.SetText(c.text);
    EXPECT_EQ(text.NextWord(c.from), c.nextWord);
    EXPECT_EQ(text.PreviousWord(c.from), c.previousWord);
    EXPECT_EQ(text.WordAt(c.from), c.word);
}

INSTANTIATE_TEST_SUITE_P(
    LineText, WordMoves,
    testing::Values(MoveCase{"InsideAWord", "12 345 6", 4, 7, 3, {3, 6}},
                    MoveCase{"AtAWordStart", "12 345 6", 3, 7, 0, {3, 6}},
                    MoveCase{"BeforeSeparators", "12--34", 2, 4, 0, {2, 4}},
                    MoveCase{"AtTheEnd", "12 34", 5, 5, 3, {3, 5}},
                    MoveCase{"Cyrillic", QStringLiteral("ab где"), 0, 3, 0, {0, 2}}),
    CaseName());

TEST(LineText, TheDirectionFollowsTheFirstStrongCharacterThroughEdits)
{
    LineText text;
    text.SetText("123 ");
    EXPECT_FALSE(text.IsRightToLeft());
    text.Insert(QStringLiteral("שלום"));
    EXPECT_TRUE(text.IsRightToLeft());
    text.MoveCaret(0, false);
    text.Insert("a");
    EXPECT_FALSE(text.IsRightToLeft());
    text.Backspace();
    EXPECT_TRUE(text.IsRightToLeft()) << "the next strong character counts once the first goes";
    text.SetSelection(0, text.Text().size());
    text.RemoveSelection();
    EXPECT_FALSE(text.IsRightToLeft());
}

} // namespace
