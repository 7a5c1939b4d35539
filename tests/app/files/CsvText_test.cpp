// The table's texts as files hold them: CSV as spreadsheets read it, and the separated lists
// that spreadsheets and editors write, read back into lines and fields.

#include "app/files/CsvText.h"

#include "support/Cases.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

TEST(WriteCsv, QuotesOnlyTheFieldsThatNeedItAndEndsEachLineWithCrLf)
{
    // Each of these needs quotes for one reason: a comma, a quote, a line feed or a carriage
    // return. Spaces at the ends of a field are no reason, and an empty field stays empty.
    const CellBlock rows{{"x", "y(x)=x^2"},
                         {"1,5", "Ошибка"},
                         {"say \"hi\"", ""},
                         {"", "two\nlines"},
                         {"cr\r", " 7 "}};
    // The bytes are compared, so this also fixes the encoding: UTF-8, with no byte order mark in
    // front.
    EXPECT_EQ(WriteCsv(rows),
              QByteArray("x,y(x)=x^2\r\n"
                         "\"1,5\",\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0\r\n"
                         "\"say \"\"hi\"\"\",\r\n"
                         ",\"two\nlines\"\r\n"
                         "\"cr\r\", 7 \r\n"));
}

struct ReadCase : NamedCase
{
    QString text;
    CellBlock rows;
};

using ReadSeparated = WithCases<testing::Test, ReadCase>;

TEST_P(ReadSeparated, CutsLinesAndFieldsAsTheFirstLineSeparates)
{
    // The limit of 100 is far above the lines of any case, so firstRows holds them all and lines
    // must equal its size.
    const SeparatedRows read = ReadSeparatedRows(GetParam().text, 100);
    EXPECT_EQ(read.firstRows, GetParam().rows);
    EXPECT_EQ(read.lines, GetParam().rows.size());
}

// In 1;a,b the semicolon cuts and the later comma stays text; a comma inside quotes is not taken
// as the separator. A final line break ends the last line without starting another, so only the
// extra break in EveryLineBreak gives an empty line.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSeparated,
    testing::Values(
        ReadCase{"Empty", "", {}}, ReadCase{"OneNumberPerLine", "3\n-2\n7", {{"3"}, {"-2"}, {"7"}}},
        ReadCase{"EveryLineBreak", "1\r\n2\r3\n\n", {{"1"}, {"2"}, {"3"}, {""}}},
        ReadCase{"Commas", "1,1\n2,4,extra\n", {{"1", "1"}, {"2", "4", "extra"}}},
        ReadCase{"SemicolonsWithCommasAfterThem", "1;a,b\n2;c\n", {{"1", "a,b"}, {"2", "c"}}},
        ReadCase{"TabsWithSemicolonsAfterThem", "1\ta;b\n", {{"1", "a;b"}}},
        ReadCase{"SeparatorInQuotesOnTheFirstLine", "\"1,5\";2\n3;4\n", {{"1,5", "2"}, {"3", "4"}}},
        ReadCase{"QuotedLineBreakAndDoubledQuote",
                 "\"a\nb\",\"say \"\"hi\"\"\"\r\n5,\n",
                 {{"a\nb", "say \"hi\""}, {"5", ""}}},
        ReadCase{"QuoteInsideAFieldIsPlain", "1\"2,3\n", {{"1\"2", "3"}}},
        ReadCase{"UnclosedQuoteRunsToTheEnd", "\"1\n2", {{"1\n2"}}}),
    CaseName());

TEST(ReadSeparatedRows, CountsEveryLineButKeepsTheFieldsOfTheFirstOnly)
{
    // The break inside the quotes belongs to its field, so there are four lines, not five,
    // although only two are kept.
    const SeparatedRows read = ReadSeparatedRows(u"1,a\n2,b\n\"3\n\",c\n4\n", 2);
    EXPECT_EQ(read.firstRows, CellBlock({{"1", "a"}, {"2", "b"}}));
    EXPECT_EQ(read.lines, 4);
}

} // namespace
