// The stretch of a long text that the editor lays out, apart from the editor.

#include "gui/text/LineViewport.h"

#include "support/Cases.h"

#include <gtest/gtest.h>

namespace {

constexpr qsizetype LongText = 100000;
constexpr int LineWidth = 120;
const QString Emoji = QStringLiteral("\U0001F600"); // two UTF-16 units

struct Stretch
{
    qsizetype from;
    qsizetype to;
};

// The stretch laid out for `text` with the caret in its middle.
Stretch StretchOf(const QString &text)
{
    LineText line;
    line.SetText(text);
    line.MoveCaret(text.size() / 2, false);
    const PreeditText preedit;
    const QFont font;
    LineViewport viewport;
    viewport.LayOutIfStale({line, preedit, font, Qt::LeftToRight, Qt::AlignLeft, LineWidth});
    return {viewport.Line().From(), viewport.Line().To()};
}

// An emoji put across the first or the last edge of the stretch that a plain text gets.
struct EdgeCase : NamedCase
{
    bool atTheStart;
};

class StretchEdge : public testing::TestWithParam<EdgeCase>
{
};

TEST_P(StretchEdge, TakesASurrogatePairWhole)
{
    const EdgeCase &c = GetParam();
    const QString digits(LongText, u'0');
    const Stretch plain = StretchOf(digits);
    ASSERT_GT(plain.from, 0) << "the text is too short for a stretch";
    ASSERT_LT(plain.to, digits.size()) << "the text is too short for a stretch";
    const qsizetype at = c.atTheStart ? plain.from - 1 : plain.to - 1;
    const QString text = QString(digits).replace(at, Emoji.size(), Emoji);

    const Stretch stretch = StretchOf(text);

    EXPECT_FALSE(text[stretch.from].isLowSurrogate()) << "the stretch starts inside the emoji";
    EXPECT_FALSE(text[stretch.to].isLowSurrogate()) << "the stretch ends inside the emoji";
    EXPECT_EQ(stretch.from, c.atTheStart ? at : plain.from);
    EXPECT_EQ(stretch.to, c.atTheStart ? plain.to : at + Emoji.size());
}

INSTANTIATE_TEST_SUITE_P(LineViewport, StretchEdge,
                         testing::Values(EdgeCase{"AtTheStart", true}, EdgeCase{"AtTheEnd", false}),
                         CaseName());

} // namespace
