#include "core/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int Bound = 21; // the window draws x as Random(21) - 10
constexpr int Draws = 5000;

TEST(Random, DrawsStayBelowTheBound)
{
    core::Randomize();
    for (const int bound : {1, 2, 21, 100, 1 << 30}) {
        for (int i = 0; i < Draws; ++i) {
            const int v = core::Random(bound);
            ASSERT_GE(v, 0) << "bound " << bound;
            ASSERT_LT(v, bound) << "bound " << bound;
        }
    }
}

TEST(Random, EveryValueBelow21Comes)
{
    core::Randomize();
    std::array<int, Bound> seen{};
    for (int i = 0; i < Draws; ++i)
        ++seen.at(static_cast<std::size_t>(core::Random(Bound)));
    // 5000 draws give each value about 238; fewer than 100 would be far outside chance.
    for (int v = 0; v < Bound; ++v)
        EXPECT_GT(seen[static_cast<std::size_t>(v)], 100) << "value " << v;
}

TEST(Random, AnEmptyRangeGivesZero)
{
    EXPECT_EQ(core::Random(0), 0);
    EXPECT_EQ(core::Random(-5), 0);
}

} // namespace
