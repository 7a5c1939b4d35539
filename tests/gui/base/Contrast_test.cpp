// Contrast ratios as WCAG 2 measures them, and the text colour that stays readable on a
// background: the palette's own where it reads well enough, black or white where it does not.

#include "gui/base/Contrast.h"

#include "support/Cases.h"

#include <gtest/gtest.h>

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Aqua(0, 255, 255);
const QColor Navy(0, 0, 128);
const QColor DarkSchemeText(0xfc, 0xfc, 0xfc);

struct RatioCase : NamedCase
{
    QColor a;
    QColor b;
    double ratio;
};

class Ratio : public testing::TestWithParam<RatioCase>
{
};

TEST_P(Ratio, IsMeasuredFromTheRelativeLuminance)
{
    const RatioCase &c = GetParam();
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01) << "the order does not count";
}

INSTANTIATE_TEST_SUITE_P(
    Contrast, Ratio,
    testing::Values(RatioCase{"BlackOnWhite", Black, White, 21.0},
                    RatioCase{"SameColour", Aqua, Aqua, 1.0},
                    RatioCase{"BlackOnAqua", Black, Aqua, 16.75},
                    RatioCase{"DarkSchemeTextOnAqua", DarkSchemeText, Aqua, 1.22},
                    RatioCase{"WhiteOnNavy", White, Navy, 16.0},
                    // The darkest channels are linear, the brighter ones follow a power curve.
                    RatioCase{"DarkGreyOnBlack", QColor(10, 10, 10), Black, 1.06},
                    RatioCase{"MidGreyOnWhite", QColor(0x76, 0x76, 0x76), White, 4.54}),
    CaseName());

struct TextCase : NamedCase
{
    QColor text;
    QColor background;
    QColor drawn;
};

class TextOnBackground : public testing::TestWithParam<TextCase>
{
};

TEST_P(TextOnBackground, IsDrawnInAReadableColour)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(ReadableTextColor(c.text, c.background), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Contrast, TextOnBackground,
    testing::Values(
        // A light desktop's text on the aqua header keeps its colour.
        TextCase{"BlackOnAquaStays", Black, Aqua, Black},
        TextCase{"DarkSchemeTextOnAquaTurnsBlack", DarkSchemeText, Aqua, Black},
        TextCase{"DarkSchemeTextOnNavyStays", DarkSchemeText, Navy, DarkSchemeText},
        TextCase{"BlackOnNavyTurnsWhite", Black, Navy, White},
        TextCase{"ColouredTextThatReadsStays", QColor(0x80, 0, 0), Aqua, QColor(0x80, 0, 0)},
        // 4.5:1 is enough.
        TextCase{"JustReadableGreyStays", QColor(0x76, 0x76, 0x76), White,
                 QColor(0x76, 0x76, 0x76)},
        TextCase{"JustUnreadableGreyTurnsBlack", QColor(0x77, 0x77, 0x77), White, Black},
        // On a middle grey black contrasts more (5.3:1) than white (3.9:1).
        TextCase{"OnMiddleGreyBlackWins", QColor(0x90, 0x90, 0x90), QColor(0x80, 0x80, 0x80),
                 Black},
        TextCase{"OnDarkGreyWhiteWins", QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20), White}),
    CaseName());

} // namespace
