// Blocks of cells as clipboard text: reading lines and fields, quoted or not, and writing
// tab-separated text and HTML tables.

#include "gui/grid/CellBlockText.h"

#include "support/Cases.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

constexpr qsizetype AllLines = 1000;
constexpr qsizetype TwoFields = 2;

struct ReadCase : NamedCase
{
    QString text;
    qsizetype maxLines;
    qsizetype maxFields;
    CellBlock block;
    qsizetype lines;
};

using Reading = WithCases<testing::Test, ReadCase>;

TEST_P(Reading, KeepsTheFirstLinesAndFieldsAndCountsEveryLine)
{
    const ReadCase &c = GetParam();
    EXPECT_EQ(ReadCellBlock(c.text, c.maxLines, c.maxFields), c.block);
    EXPECT_EQ(CountLines(c.text), c.lines);
}

const QString WithNul = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");

INSTANTIATE_TEST_SUITE_P(
    CellBlockText, Reading,
    testing::Values(
        ReadCase{"Empty", "", AllLines, TwoFields, {}, 0},
        ReadCase{"OneLineWithoutBreak", "5", AllLines, TwoFields, {{"5"}}, 1},
        ReadCase{"FinalBreakMakesNoLine", "5\n", AllLines, TwoFields, {{"5"}}, 1},
        ReadCase{"LoneBreakIsOneEmptyLine", "\n", AllLines, TwoFields, {{""}}, 1},
        ReadCase{"EveryKindOfBreak",
                 "1\n2\r\n3\r4",
                 AllLines,
                 TwoFields,
                 {{"1"}, {"2"}, {"3"}, {"4"}},
                 4},
        ReadCase{
            "CrThenCrLfAreTwoBreaks", "1\r\r\n2\r\n", AllLines, TwoFields, {{"1"}, {""}, {"2"}}, 3},
        ReadCase{"LfThenCrAreTwoBreaks", "1\n\r2", AllLines, TwoFields, {{"1"}, {""}, {"2"}}, 3},
        ReadCase{"EmptyLinesKept", "\n\n7\n", AllLines, TwoFields, {{""}, {""}, {"7"}}, 3},
        ReadCase{
            "TabsSplitFields", "1\t1\n-2\t4", AllLines, TwoFields, {{"1", "1"}, {"-2", "4"}}, 2},
        ReadCase{
            "FieldsPastTheLastColumnLeftOut", "1\t2\t3\t4", AllLines, TwoFields, {{"1", "2"}}, 1},
        ReadCase{"EmptyFieldsKept", "\t\t", AllLines, 3, {{"", "", ""}}, 1},
        ReadCase{"TrailingTabGivesAnEmptyField", "7\t", AllLines, TwoFields, {{"7", ""}}, 1},
        ReadCase{"SpacesAndNulKept", " 5 \t" + WithNul, AllLines, TwoFields, {{" 5 ", WithNul}}, 1},
        ReadCase{"LinesPastTheLimitOnlyCounted", "1\n2\n3\n", 2, TwoFields, {{"1"}, {"2"}}, 3},
        ReadCase{"NoLinesWanted", "1\n2", 0, TwoFields, {}, 2},
        ReadCase{"QuotedTabAndBreakStayInTheField",
                 "\"a\tb\"\t\"77\n88\"\n",
                 AllLines,
                 TwoFields,
                 {{"a\tb", "77\n88"}},
                 1},
        ReadCase{"QuotedQuotesUndoubled",
                 "\"say \"\"hi\"\"\"",
                 AllLines,
                 TwoFields,
                 {{"say \"hi\""}},
                 1},
        ReadCase{"QuotedEmpty", "\"\"\t\"\"", AllLines, TwoFields, {{"", ""}}, 1},
        ReadCase{"QuotedCrLfKept", "\"1\r\n2\"\r\n3", AllLines, TwoFields, {{"1\r\n2"}, {"3"}}, 2},
        ReadCase{"QuoteNotOpeningAFieldTakenAsItIs",
                 "5\"\t7\"\"",
                 AllLines,
                 TwoFields,
                 {{"5\"", "7\"\""}},
                 1},
        ReadCase{"UnclosedQuoteTakenAsItIs", "\"a\nb\n", AllLines, TwoFields, {{"\"a"}, {"b"}}, 2},
        ReadCase{"TextAfterTheClosingQuoteTakesTheFieldAsItIs",
                 "\"a\"b\tc",
                 AllLines,
                 TwoFields,
                 {{"\"a\"b", "c"}},
                 1},
        ReadCase{"QuotedBreakPastTheLastColumnMakesNoLine",
                 "1\t2\t\"3\n4\"\n5",
                 AllLines,
                 TwoFields,
                 {{"1", "2"}, {"5"}},
                 2},
        ReadCase{
            "QuotedBreakPastTheLineLimitMakesNoLine", "1\n\"2\n3\"\n4", 1, TwoFields, {{"1"}}, 3}),
    CaseName());

struct WriteCase : NamedCase
{
    CellBlock block;
    QString text;
    QString html;
};

using Writing = WithCases<testing::Test, WriteCase>;

TEST_P(Writing, GivesTabSeparatedLinesAndAnEscapedTable)
{
    const WriteCase &c = GetParam();
    EXPECT_EQ(CellBlockToText(c.block), c.text);
    EXPECT_EQ(CellBlockToHtml(c.block), "<meta charset=\"utf-8\"><table>" + c.html + "</table>\n");
}

INSTANTIATE_TEST_SUITE_P(
    CellBlockText, Writing,
    testing::Values(WriteCase{"TwoByTwo",
                              {{"1", "1"}, {"-2", "4"}},
                              "1\t1\n-2\t4\n",
                              "<tr><td>1</td><td>1</td></tr><tr><td>-2</td><td>4</td></tr>"},
                    WriteCase{"OneEmptyCell", {{""}}, "\n", "<tr><td></td></tr>"},
                    WriteCase{"EmptyCellsBetween",
                              {{"a", "", "b"}},
                              "a\t\tb\n",
                              "<tr><td>a</td><td></td><td>b</td></tr>"},
                    WriteCase{"MarkupEscaped",
                              {{"<b>&amp;</b>", "\"x\" 'y'"}},
                              "<b>&amp;</b>\t\"\"\"x\"\" 'y'\"\n",
                              "<tr><td>&lt;b&gt;&amp;amp;&lt;/b&gt;</td>"
                              "<td>&quot;x&quot; &#39;y&#39;</td></tr>"},
                    WriteCase{"CyrillicAsItIs",
                              {{"", "Ошибка"}},
                              "\tОшибка\n",
                              "<tr><td></td><td>Ошибка</td></tr>"},
                    WriteCase{"TabsAndBreaksQuotedAndKeptInTheTable",
                              {{"a\tb", "77\n88"}, {"1\r\n2", "3\r4"}},
                              "\"a\tb\"\t\"77\n88\"\n\"1\r\n2\"\t\"3\r4\"\n",
                              "<tr><td>a\tb</td><td>77<br>88</td></tr>"
                              "<tr><td>1<br>2</td><td>3<br>4</td></tr>"},
                    WriteCase{"NoRows", {}, "", ""}),
    CaseName());

TEST(CellBlockText, WrittenTextReadsBackAsTheSameBlock)
{
    const CellBlock block{{"1", "1"},     {"", "Ошибка"},      {"-3", "9"}, {"a\tb", "77\n88"},
                          {"\"", "\"\""}, {"\r\n", "\"q\"\t"}, {"\n", ""}};
    const QString text = CellBlockToText(block);
    EXPECT_EQ(ReadCellBlock(text, AllLines, TwoFields), block);
    EXPECT_EQ(CountLines(text), block.size());
}

} // namespace
