// The runtime's integer conversions in the window's text type: the same values and the same
// errors as the runtime gives for the UTF-8 form of the text.

#include "gui/base/Numbers.h"

#include "core/Exception.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

std::string ErrorOf(const QString &text)
{
    try {
        StrToInt(text);
    } catch (const core::EConvertError &error) {
        return error.what();
    }
    return "no error";
}

TEST(Numbers, ReadsWholeNumbersOfEveryLength)
{
    EXPECT_EQ(StrToInt(QStringLiteral("7")), 7);
    EXPECT_EQ(StrToInt(QStringLiteral("-10")), -10);
    EXPECT_EQ(StrToInt(QStringLiteral("-2147483648")), std::numeric_limits<int>::min());
    EXPECT_EQ(StrToInt(QStringLiteral("$7FFFFFFF")), std::numeric_limits<int>::max());
    EXPECT_EQ(StrToInt(QStringLiteral("0000000000000000000000000042")), 42);
    EXPECT_EQ(StrToInt(QStringLiteral("                        -3")), -3);
}

TEST(Numbers, NamesANonAsciiTextAsWrittenInItsError)
{
    // The low byte of U+0131 is the digit 1, of U+0660 the character '`'.
    EXPECT_EQ(ErrorOf(QStringLiteral("\u0131")), "'\u0131' is not a valid integer value");
    EXPECT_EQ(ErrorOf(QStringLiteral("1\u0660")), "'1\u0660' is not a valid integer value");
    EXPECT_EQ(ErrorOf(QStringLiteral("двадцать один")),
              "'двадцать один' is not a valid integer value");
    // Latin-1 characters have a single byte of their own, which is not their UTF-8 form; the
    // no-break space comes with numbers copied from a spreadsheet.
    EXPECT_EQ(ErrorOf(QStringLiteral("é")), "'é' is not a valid integer value");
    EXPECT_EQ(ErrorOf(QStringLiteral("1\u00A0000")), "'1\u00A0000' is not a valid integer value");
}

TEST(Numbers, NamesAnAsciiTextInItsError)
{
    EXPECT_EQ(ErrorOf(QString()), "'' is not a valid integer value");
    EXPECT_EQ(ErrorOf(QStringLiteral("12 ")), "'12 ' is not a valid integer value");
    EXPECT_EQ(ErrorOf(QStringLiteral("99999999999999999999")),
              "'99999999999999999999' is not a valid integer value");
}

// The message that refuses a text, quoting it as `quote`.
std::string RefusalQuoting(const QString &quote)
{
    return (QLatin1Char('\'') + quote + QLatin1String("' is not a valid integer value"))
        .toStdString();
}

// A megabyte of text makes a message of a few hundred bytes, not of a megabyte; a character made
// of two UTF-16 units at a cut is left out whole.
TEST(Numbers, NamesALongTextByItsEnds)
{
    const QString head(64, u'1');
    const QString tail(64, u'2');
    EXPECT_EQ(ErrorOf(head + QString(1 << 20, u'x') + tail), RefusalQuoting(head + u'…' + tail));
    EXPECT_EQ(ErrorOf(head + u'x' + tail), RefusalQuoting(head + u'x' + tail));

    const QString emoji = QStringLiteral("\U0001F600");
    const QString straddling =
        QString(63, u'1') + emoji + QString(100, u'x') + emoji + QString(63, u'2');
    EXPECT_EQ(ErrorOf(straddling), RefusalQuoting(QString(63, u'1') + u'…' + QString(63, u'2')));
}

TEST(Numbers, WritesWholeNumbersInDecimal)
{
    EXPECT_EQ(IntToStr(0), QStringLiteral("0"));
    EXPECT_EQ(IntToStr(-7), QStringLiteral("-7"));
    EXPECT_EQ(IntToStr(4611686014132420609), QStringLiteral("4611686014132420609"));
    EXPECT_EQ(IntToStr(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
}

} // namespace
