#include "gui/application/ApplicationTexts.h"

#include "support/Cases.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct TextCase : NamedCase
{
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

INSTANTIATE_TEST_SUITE_P(ApplicationTexts, Title,
                         testing::Values(TextCase{"LowerCase", "/usr/bin/squares", "squares"},
                                         TextCase{"UpperCase", "/opt/SQUARES", "Squares"},
                                         TextCase{"SeveralDots", "sq.x.y", "sq"},
                                         TextCase{"DotInAFolder", "/home/a.b/Sq.Bin", "Sq"},
                                         TextCase{"Cyrillic", "/opt/ТАБЛИЦА", "Таблица"},
                                         TextCase{"Hidden", "/opt/.hidden", ""}),
                         CaseName());

class ErrorText : public testing::TestWithParam<TextCase>
{
};

TEST_P(ErrorText, EndsInAFullStopUnlessItsLastCharacterIsOneOrBelowIt)
{
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(GetParam().input)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(ApplicationTexts, ErrorText,
                         testing::Values(TextCase{"Letter", "'abc' is not a valid integer value",
                                                  "'abc' is not a valid integer value."},
                                         TextCase{"FullStop", "Done.", "Done."},
                                         TextCase{"QuestionMark", "Why?", "Why?."},
                                         TextCase{"Blank", "ends in a blank ", "ends in a blank "},
                                         TextCase{"Dash", "dash-", "dash-"},
                                         TextCase{"Slash", "slash/", "slash/."},
                                         TextCase{"Cyrillic", "Ошибка", "Ошибка."},
                                         TextCase{"Empty", "", ""}),
                         CaseName());

const QString Emoji = QString::fromUtf8("😀"); // two UTF-16 units

struct LongCase : NamedCase
{
    QString message;
};

// Whether every UTF-16 unit of `text` that belongs to a pair has its partner beside it.
bool PairsWhole(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return false;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return false;
    }
    return true;
}

class ShortenedMessage : public testing::TestWithParam<LongCase>
{
};

TEST_P(ShortenedMessage, KeepsItsBeginningAndItsEndAroundAnEllipsis)
{
    const QString &message = GetParam().message;
    const QString shown = ShortenedForErrorBox(message);
    if (message.size() <= ErrorBoxMessageLimit) {
        EXPECT_EQ(shown, message);
        return;
    }
    EXPECT_LE(shown.size(), ErrorBoxMessageLimit);
    const qsizetype cut = shown.indexOf(u'…');
    ASSERT_GE(cut, 0);
    const QString head = shown.first(cut);
    const QString tail = shown.sliced(cut + 1);
    EXPECT_TRUE(message.startsWith(head));
    EXPECT_TRUE(message.endsWith(tail));
    EXPECT_LE(std::abs(head.size() - tail.size()), 2) << "about as much of either end";
    EXPECT_GE(head.size() + tail.size(), ErrorBoxMessageLimit - 3)
        << "no more left out than needed";
    EXPECT_TRUE(PairsWhole(shown));
}

INSTANTIATE_TEST_SUITE_P(
    ApplicationTexts, ShortenedMessage,
    testing::Values(LongCase{"Short", QStringLiteral("'abc' is not a valid integer value")},
                    LongCase{"AtTheLimit", QString(ErrorBoxMessageLimit, u'a')},
                    LongCase{"OneOver", QString(ErrorBoxMessageLimit + 1, u'a')},
                    LongCase{"AMegabyteOfDigits",
                             u'\'' + QString(1 << 20, u'1') +
                                 QStringLiteral("' is not a valid integer value")},
                    LongCase{"Cyrillic", QStringLiteral("Ошибка").repeated(100)},
                    LongCase{"PairsOnly", Emoji.repeated(200)},
                    LongCase{"ALetterThenPairs", u'a' + Emoji.repeated(200)},
                    LongCase{"PairsThenALetter", Emoji.repeated(200) + u'a'}),
    CaseName());

struct QuotedCase : NamedCase
{
    QString message;
    QuotedStretch quoted;
    QString expected;
};

class QuotedText : public testing::TestWithParam<QuotedCase>
{
};

// The isolates go in after the message is shortened: where the cut falls inside the quoted
// stretch, the "…" is inside them too.
TEST_P(QuotedText, IsSetApartByIsolatesThatTheCutNeverDrops)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message, GetParam().quoted), GetParam().expected);
}

const QString A = QString(100, u'a');
const QString B = QString(100, u'b');
const QChar Isolate = u'\u2068';
const QChar IsolateEnd = u'\u2069';

INSTANTIATE_TEST_SUITE_P(
    ApplicationTexts, QuotedText,
    testing::Values(QuotedCase{"AtTheEnd", u"no 'ab"_qs, {4, 6}, u"no '\u2068ab\u2069."_qs},
                    QuotedCase{"Empty", u"'' is bad"_qs, {1, 1}, u"'\u2068\u2069' is bad."_qs},
                    QuotedCase{"AroundTheCut",
                               A + B,
                               {50, 150},
                               A.first(50) + Isolate + A.first(9) + u'…' + B.first(10) +
                                   IsolateEnd + B.first(50) + u'.'},
                    QuotedCase{"StartingInTheCut",
                               A + B,
                               {100, 200},
                               A.first(59) + Isolate + u'…' + B.first(60) + IsolateEnd + u'.'},
                    QuotedCase{"EndingInTheCut",
                               A + B,
                               {0, 100},
                               Isolate + A.first(59) + u'…' + IsolateEnd + B.first(60) + u'.'}),
    CaseName());

TEST(ApplicationTexts, ALongMessageStillGetsItsFullStop)
{
    const QString message =
        u'\'' + QString(1 << 20, u'1') + QStringLiteral("' is not a valid integer value");
    const QString text = ErrorBoxText(message);
    EXPECT_LE(text.size(), ErrorBoxMessageLimit + 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("'111")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("111' is not a valid integer value.")));
}

} // namespace
