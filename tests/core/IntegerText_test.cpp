#include "core/Exception.h"
#include "core/IntegerText.h"

#include "support/Cases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

using namespace std::string_literals;
using namespace std::string_view_literals;

namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// One text and what it reads as; no value means the text is not an integer.
struct Conversion
{
    std::string_view text;
    std::optional<std::int32_t> value;
};

void PrintTo(const Conversion &c, std::ostream *os)
{
    *os << '"' << c.text << "\" -> ";
    if (c.value)
        *os << *c.value;
    else
        *os << "invalid";
}

constexpr std::nullopt_t Invalid = std::nullopt;

const Conversion Conversions[] = {
    // decimal
    {"0", 0},
    {"5", 5},
    {"-7", -7},
    {"+3", 3},
    {"-0", 0},
    {"+0", 0},
    {"012", 12},
    {"00000000000000000000000001", 1},
    {"-00000000000000000002147483648", Int32Min},
    {"2147483647", Int32Max},
    {"+2147483647", Int32Max},
    {"-2147483648", Int32Min},
    {"-2147483647", -Int32Max},
    {"65536", 65536},
    {"2147483648", Invalid},
    {"-2147483649", Invalid},
    {"4294967296", Invalid},
    {"99999999999", Invalid},
    {"12345678901234567890", Invalid},
    // leading blanks are skipped, nothing else is
    {" 12", 12},
    {"     -12", -12},
    {"12 ", Invalid},
    {" 12 ", Invalid},
    {"\t12", Invalid},
    {"12\t", Invalid},
    {"- 12", Invalid},
    {"1 2", Invalid},
    {"\n12", Invalid},
    // hexadecimal, with each prefix
    {"$10", 16},
    {"-$10", -16},
    {"+$10", 16},
    {"0x1F", 31},
    {"0X1f", 31},
    {"x1F", 31},
    {"X1f", 31},
    {"-x10", -16},
    {" $aBcD", 0xABCD},
    {"$0", 0},
    {"$00", 0},
    {"-$0", 0},
    {"$7FFFFFFF", Int32Max},
    {"$80000000", Int32Min},
    {"-$80000000", Int32Min},
    {"$FFFFFFFF", -1},
    {"-$FFFFFFFF", 1},
    {"$ffffffff", -1},
    {"0xFFFFFFFE", -2},
    {"$000000000FF", 255},
    {"$0000000000000000000012345678", 0x12345678},
    {"$100000000", Invalid},
    {"$123456789", Invalid},
    {"0x", Invalid},
    {"0X", Invalid},
    {"$", Invalid},
    {"x", Invalid},
    {"X", Invalid},
    {"-$", Invalid},
    {"+x", Invalid},
    {"$G", Invalid},
    {"$1G", Invalid},
    {"$ 1", Invalid},
    {"$-1", Invalid},
    {"$$1", Invalid},
    {"0x0x1", Invalid},
    {"00x1", Invalid},
    {"10x1", Invalid},
    {"0$1", Invalid},
    {"1F", Invalid},
    {"h10", Invalid},
    {"$10 ", Invalid},
    // no number at all
    {"", Invalid},
    {" ", Invalid},
    {"   ", Invalid},
    {"-", Invalid},
    {"+", Invalid},
    {" -", Invalid},
    {"+-1", Invalid},
    {"--1", Invalid},
    {"-+1", Invalid},
    {"abc", Invalid},
    {"1.5", Invalid},
    {"1,5", Invalid},
    {"1e3", Invalid},
    {"1\0"sv, Invalid},
    {"\0"
     "1"sv,
     Invalid},
    {"\xd9\xa1", Invalid}, // a digit of another script
};

class StrToIntTable : public testing::TestWithParam<Conversion>
{
};

TEST_P(StrToIntTable, ReadsOrRejects)
{
    const Conversion &c = GetParam();
    if (c.value) {
        EXPECT_EQ(core::StrToInt(c.text), *c.value);
    } else {
        EXPECT_THROW(core::StrToInt(c.text), core::EConvertError);
    }
}

INSTANTIATE_TEST_SUITE_P(Conversions, StrToIntTable, testing::ValuesIn(Conversions),
                         CaseNameFrom(&Conversion::text));

std::string MessageFor(std::string_view text)
{
    try {
        core::StrToInt(text);
    } catch (const core::EConvertError &e) {
        EXPECT_STREQ(e.what(), e.Message().c_str());
        return e.Message();
    }
    ADD_FAILURE() << '"' << text << "\" was accepted";
    return {};
}

TEST(StrToIntMessage, QuotesTheWholeText)
{
    EXPECT_EQ(MessageFor("abc"), "'abc' is not a valid integer value");
    EXPECT_EQ(MessageFor(" 12 "), "' 12 ' is not a valid integer value");
    EXPECT_EQ(MessageFor("   "), "'   ' is not a valid integer value");
    EXPECT_EQ(MessageFor(""), "'' is not a valid integer value");
    EXPECT_EQ(MessageFor("-"), "'-' is not a valid integer value");
    EXPECT_EQ(MessageFor("2147483648"), "'2147483648' is not a valid integer value");
    EXPECT_EQ(MessageFor("$123456789"), "'$123456789' is not a valid integer value");
}

TEST(StrToIntMessage, KeepsTheTextBytesAsGiven)
{
    EXPECT_EQ(MessageFor("Ошибка"), "'Ошибка' is not a valid integer value");
    EXPECT_EQ(MessageFor("1\0"sv), "'1\0' is not a valid integer value"s);
}

TEST(StrToIntMessage, IsARuntimeException)
{
    EXPECT_THROW(core::StrToInt("abc"), core::Exception);
}

TEST(StrToInt, LongTextsOfLeadingBlanksAndZerosAreValid)
{
    EXPECT_EQ(core::StrToInt(std::string(100000, ' ') + "-42"), -42);
    EXPECT_EQ(core::StrToInt(std::string(100000, '0') + "42"), 42);
    EXPECT_EQ(core::StrToInt("$" + std::string(100000, '0') + "FFFFFFFF"), -1);
}

TEST(StrToInt, LongInvalidTextsKeepTheirWholeTextInTheMessage)
{
    const std::string digits(1 << 20, '1');
    EXPECT_EQ(MessageFor(digits), "'" + digits + "' is not a valid integer value");
}

TEST(StrToInt, ReadsBackEveryBoundaryOfIntToStr)
{
    for (const std::int32_t v : {Int32Min, Int32Min + 1, -1, 0, 1, Int32Max - 1, Int32Max})
        EXPECT_EQ(core::StrToInt(core::IntToStr(v)), v) << v;
}

TEST(IntToStr, WritesPlainDecimal)
{
    EXPECT_EQ(core::IntToStr(0), "0");
    EXPECT_EQ(core::IntToStr(25), "25");
    EXPECT_EQ(core::IntToStr(-10), "-10");
    EXPECT_EQ(core::IntToStr(100), "100");
    EXPECT_EQ(core::IntToStr(1000000), "1000000");
    EXPECT_EQ(core::IntToStr(Int32Max), "2147483647");
    EXPECT_EQ(core::IntToStr(Int32Min), "-2147483648");
}

TEST(IntToStr, WritesTheSquaresOfThe32BitExtremes)
{
    EXPECT_EQ(core::IntToStr(std::int64_t{Int32Max} * Int32Max), "4611686014132420609");
    EXPECT_EQ(core::IntToStr(std::int64_t{Int32Min} * Int32Min), "4611686018427387904");
}

TEST(IntToStr, WritesThe64BitExtremes)
{
    EXPECT_EQ(core::IntToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(core::IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace
