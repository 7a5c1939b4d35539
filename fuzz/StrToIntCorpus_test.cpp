// Replays the committed fuzz corpus through core::StrToInt and the model, so that every test run
// checks both readings, and pins the model itself to a few values known by heart.

#include "StrToIntModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace {

std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StrToIntCorpus, CoreAgreesWithTheModelOnEveryInput)
{
    int inputs = 0;
    for (const auto &entry : std::filesystem::directory_iterator(SQUARES_FUZZ_CORPUS)) {
        if (!entry.is_regular_file())
            continue;
        ++inputs;
        EXPECT_EQ(model::CompareWithCore(ReadFile(entry.path())), "") << entry.path().filename();
    }
    EXPECT_GT(inputs, 20) << "the corpus in " << SQUARES_FUZZ_CORPUS << " looks empty";
}

TEST(StrToIntModel, KnowsTheCornerValues)
{
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(model::StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(model::StrToInt("-2147483648"), Min);
    EXPECT_EQ(model::StrToInt(" -0x10"), -16);
    EXPECT_EQ(model::StrToInt("$FFFFFFFF"), -1);
    EXPECT_EQ(model::StrToInt("-$80000000"), Min);
    EXPECT_EQ(model::StrToInt("$000000000FF"), 255);
    EXPECT_EQ(model::StrToInt("2147483648"), std::nullopt);
    EXPECT_EQ(model::StrToInt("$100000000"), std::nullopt);
    EXPECT_EQ(model::StrToInt("0x"), std::nullopt);
    EXPECT_EQ(model::StrToInt("12 "), std::nullopt);
    EXPECT_EQ(model::StrToInt(" "), std::nullopt);
    EXPECT_EQ(model::NotAnIntegerMessage("abc"), "'abc' is not a valid integer value");
}

} // namespace
