/*
 * Checks TitleFromExecutable and ErrorBoxText against tables of input and expected text, each row
 * running as a test of its own.
 */
#include "vcl/ApplicationTexts.h"

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    // Held as UTF-8 and decoded in the test bodies, so the Cyrillic rows compare as letters.
    const char *input;
    const char *expected;
};

class Title : public testing::TestWithParam<TextCase>
{
};

TEST_P(Title, IsTheFileNameBeforeItsFirstDotWithOnlyTheFirstLetterKept)
{
    EXPECT_EQ(TitleFromExecutable(QString::fromUtf8(GetParam().input)),
              QString::fromUtf8(GetParam().expected));
}

// The folders must go before the first dot is sought: "/home/a.b/Sq.Bin" gives "Sq", not "A". With
// nothing before that dot, as in ".hidden", the title is empty.
INSTANTIATE_TEST_SUITE_P(
    ApplicationTexts, Title,
    testing::Values(TextCase{"/usr/bin/squares", "squares"}, TextCase{"/opt/SQUARES", "Squares"},
                    TextCase{"sq.x.y", "sq"}, TextCase{"/home/a.b/Sq.Bin", "Sq"},
                    TextCase{"/tmp/ТАБЛИЦА", "Таблица"}, TextCase{"/tmp/.hidden", ""}));

class ErrorText : public testing::TestWithParam<TextCase>
{
};

TEST_P(ErrorText, EndsInAFullStopUnlessItsLastCharacterIsOneOrBelowIt)
{
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(GetParam().input)),
              QString::fromUtf8(GetParam().expected));
}

// The last character's code decides: a blank (0x20) and '-' (0x2D) lie below '.' (0x2E) and gain
// no stop, while '/' (0x2F), just above, does. Empty text stays empty.
INSTANTIATE_TEST_SUITE_P(ApplicationTexts, ErrorText,
                         testing::Values(TextCase{"'abc' is not a valid integer value",
                                                  "'abc' is not a valid integer value."},
                                         TextCase{"Done.", "Done."}, TextCase{"Why?", "Why?."},
                                         TextCase{"ends in a blank ", "ends in a blank "},
                                         TextCase{"dash-", "dash-"}, TextCase{"slash/", "slash/."},
                                         TextCase{"Ошибка", "Ошибка."}, TextCase{"", ""}));

} // namespace
