/*
 * Checks how an axis is divided into round marks and how the marks are written. An AxisTicks is
 * built from the two ends of a span and the most marks allowed; it picks the step, and the step
 * decides both the marks and the digits of their power labels. Plain labels need no step and come
 * from a static function.
 */
#include "app/plot/AxisTicks.h"

#include "support/Cases.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

struct Span : NamedCase
{
    double low;
    double high;
    int most;
    double step;
    double first;
    double last;
};

using RoundTicks = WithCases<testing::Test, Span>;

TEST_P(RoundTicks, AreMultiplesOfOneTwoOrFiveTimesAPowerOfTenWithinTheSpan)
{
    const Span &c = GetParam();
    const AxisTicks ticks(c.low, c.high, c.most);
    EXPECT_EQ(ticks.Step(), c.step);
    ASSERT_FALSE(ticks.Values().isEmpty());
    EXPECT_EQ(ticks.Values().front(), c.first);
    EXPECT_EQ(ticks.Values().back(), c.last);
    EXPECT_LE(ticks.Values().size(), c.most);
}

// From -10 to 10, a step of 5 gives five marks and a step of 10 gives three, so a limit of 3 picks
// 10. With a limit of 1 only 20 will do, which leaves the mark at 0.
INSTANTIATE_TEST_SUITE_P(
    Axis, RoundTicks,
    testing::Values(Span{"LeastXSpan", -10, 10, 11, 2, -10, 10},
                    Span{"NarrowWindow", -10, 10, 3, 10, -10, 10},
                    Span{"OffRoundEnds", -3, 47, 6, 10, 0, 40},
                    Span{"TooFewMarksForAnyStep", -10, 10, 1, 20, 0, 0},
                    Span{"Int32", -2147483648.0, 2147483647.0, 5, 2e9, -2e9, 2e9},
                    Span{"LargestSquare", 0, 4611686018427387904.0, 6, 1e18, 0, 4e18}),
    CaseName());

struct Label : NamedCase
{
    double value;
    double step;
    QString power;
};

using PowerLabels = WithCases<testing::Test, Label>;

TEST_P(PowerLabels, ShowTheDigitsTheStepNeeds)
{
    const Label &c = GetParam();
    // A span of four steps with at most five marks has room for exactly the marks 0 to 4, so the
    // case's step is picked again. The value itself may lie outside the span.
    EXPECT_EQ(AxisTicks(0, c.step * 4, 5).PowerLabel(c.value), c.power);
}

// In TwoDecimals the step 2e8 is 0.02 of 10¹⁰, hence two decimals.
INSTANTIATE_TEST_SUITE_P(Axis, PowerLabels,
                         testing::Values(Label{"Units", 5, 1, "5"}, Label{"Zero", 0, 1e18, "0"},
                                         Label{"Whole", 4e18, 1e18, "4·10¹⁸"},
                                         Label{"Half", 1.5e9, 5e8, "1,5·10⁹"},
                                         Label{"Negative", -2e9, 5e8, "-2·10⁹"},
                                         Label{"SmallerThanTheStepsPower", 2e8, 2e8, "2·10⁸"},
                                         Label{"TwoDecimals", 1.02e10, 2e8, "1,02·10¹⁰"}),
                         CaseName());

TEST(PlainLabels, AreAllTheDigits)
{
    EXPECT_EQ(AxisTicks::PlainLabel(-2147483648.0), "-2147483648");
    EXPECT_EQ(AxisTicks::PlainLabel(4e18), "4000000000000000000");
}

} // namespace
