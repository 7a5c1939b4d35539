// The error box shows every character of a text that the conversion refused, none of which can
// change the box's own words: the text is set apart from them by Unicode isolates, a control
// character is shown as its symbol, HTML as it is written, and a long text is shortened in its
// middle.

#include "gui/application/ApplicationTexts.h"
#include "gui/application/TApplication.h"
#include "gui/base/Numbers.h"
#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"
#include "support/RefusedBoxText.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

const QString Refused = u"' is not a valid integer value."_s;

QString Ones(qsizetype count)
{
    return QString(count, u'1');
}

// Whether `text`, laid out on one line from left to right, shows the box's own words in their
// order: the opening quote, then every character of the quoted text, then each character of the
// words after it further right than the one before.
bool FixedWordsInOrder(const QString &text)
{
    QTextLayout layout(text, QApplication::font());
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    const qsizetype wordsStart = text.lastIndexOf(Refused);
    const qreal opening = line.cursorToX(0);
    const qreal quoteEnd = line.cursorToX(wordsStart);
    for (qsizetype i = 1; i < wordsStart; ++i) {
        const qreal x = line.cursorToX(i);
        if (x <= opening || x > quoteEnd)
            return false;
    }
    for (qsizetype i = wordsStart + 1; i <= text.size(); ++i) {
        if (line.cursorToX(i) <= line.cursorToX(i - 1))
            return false;
    }
    return true;
}

// Whether a character of `text` would break its line, leave a gap or not show at all.
bool HoldsControls(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar character) {
        const QChar::Category category = character.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

struct RefusedText : NamedCase
{
    QString text;
    QString shown;
};

// The boxes shown for the error of converting `text`, which must be refused.
std::vector<ShownErrorBox> BoxesRefusing(const QString &text)
{
    ErrorBoxCloser boxes;
    try {
        StrToInt(text);
        ADD_FAILURE() << "the text was taken";
    } catch (const std::exception &error) {
        Application->ShowException(error);
    }
    return boxes.Shown();
}

class ErrorBox : public testing::TestWithParam<RefusedText>
{
};

TEST_P(ErrorBox, ShowsEveryCharacterOfTheRefusedTextApartFromItsOwnWords)
{
    const std::vector<ShownErrorBox> boxes = BoxesRefusing(GetParam().text);
    ASSERT_EQ(boxes.size(), 1u);
    const ShownErrorBox &box = boxes[0];
    EXPECT_EQ(box.text, GetParam().shown);
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_TRUE(box.textWhole) << "a line of the box is cut off";
    EXPECT_FALSE(HoldsControls(box.text));
    EXPECT_TRUE(FixedWordsInOrder(box.text));
}

// The long texts are shown as their first 59 and their last 60 characters around "…".
INSTANTIATE_TEST_SUITE_P(
    TApplication, ErrorBox,
    testing::Values(
        RefusedText{"NulInTheMiddle", u"12\0 34"_s, RefusedBoxText(u"12␀ 34"_s)},
        RefusedText{"NulAtTheEnd", u"12\0"_s, RefusedBoxText(u"12␀"_s)},
        RefusedText{"NulAlone", u"\0"_s, RefusedBoxText(u"␀"_s)},
        RefusedText{"NulInALongerText", u"00000000000000000012\0"_s,
                    RefusedBoxText(u"00000000000000000012␀"_s)},
        RefusedText{"NulAfterCyrillic", u"Ошибка\0x"_s, RefusedBoxText(u"Ошибка␀x"_s)},
        RefusedText{"RightToLeftOverride", u"\u202e12"_s, RefusedBoxText(u"\u202e12"_s)},
        RefusedText{"RightToLeftLetters", u"\u05d0\u05d1 12"_s,
                    RefusedBoxText(u"\u05d0\u05d1 12"_s)},
        RefusedText{"LineFeed", u"1\n2"_s, RefusedBoxText(u"1␊2"_s)},
        RefusedText{"CarriageReturn", u"1\r2"_s, RefusedBoxText(u"1␍2"_s)},
        RefusedText{"Tab", u"\t12"_s, RefusedBoxText(u"␉12"_s)},
        RefusedText{"Escape", u"\x1b[31m12"_s, RefusedBoxText(u"␛[31m12"_s)},
        RefusedText{"Delete", u"12\x7f"_s, RefusedBoxText(u"12␡"_s)},
        RefusedText{"LineSeparator", u"1\u20282"_s, RefusedBoxText(u"1␤2"_s)},
        RefusedText{"OtherControlCharacters", u"\x01\x1f"_s, RefusedBoxText(u"␁␟"_s)},
        RefusedText{"Html", u"<b>12"_s, RefusedBoxText(u"<b>12"_s)},
        RefusedText{"HtmlEntity", u"&lt;"_s, RefusedBoxText(u"&lt;"_s)},
        RefusedText{"AMix", u"\u202e<i>1\n\r\t\x1b\x7f\0\u2028"_s,
                    RefusedBoxText(u"\u202e<i>1␊␍␉␛␡␀␤"_s)},
        RefusedText{"NulsNearBothEndsOfAMegabyte", u"1\0"_s + Ones(1 << 20) + QChar(0) + u'2',
                    RefusedBoxText(u"1␀"_s + Ones(56) + u'…' + Ones(28) + u"␀2"_s)},
        RefusedText{"ARightToLeftOverrideInAMegabyte", u"\u202e"_s + Ones(1 << 20),
                    RefusedBoxText(u"\u202e"_s + Ones(57) + u'…' + Ones(30))}),
    CaseName());

// The conversion quotes only the ends of a long text; the box must show what it would show of
// the whole text, also with characters of two UTF-16 units where the quote or the box cuts.
class LongRefusedText : public testing::TestWithParam<RefusedText>
{
};

TEST_P(LongRefusedText, IsShownAsTheWholeTextWouldBe)
{
    const std::vector<ShownErrorBox> boxes = BoxesRefusing(GetParam().text);
    ASSERT_EQ(boxes.size(), 1u);
    const QString whole = u'\'' + GetParam().text + Refused.chopped(1);
    EXPECT_EQ(boxes[0].text, ErrorBoxText(whole, QuotedStretch{1, 1 + GetParam().text.size()}));
}

QString WithEmojiAt(qsizetype length, std::initializer_list<qsizetype> positions)
{
    QString text(length, u'1');
    text[0] = u'x';
    // From the end, so that each position stays where it was asked.
    for (auto position = std::rbegin(positions); position != std::rend(positions); ++position)
        text.replace(*position, 2, QStringLiteral("\U0001F600"));
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    TApplication, LongRefusedText,
    testing::Values(RefusedText{"JustQuotedWhole", WithEmojiAt(129, {}), {}},
                    RefusedText{"JustQuotedByItsEnds", WithEmojiAt(130, {}), {}},
                    RefusedText{"EmojiAtTheBoxHeadCut", WithEmojiAt(300, {57}), {}},
                    RefusedText{"EmojiAtTheQuoteHeadCut", WithEmojiAt(300, {63}), {}},
                    RefusedText{"EmojiAtTheBoxTailCut", WithEmojiAt(300, {269}), {}},
                    RefusedText{"EmojiAtTheQuoteTailCut", WithEmojiAt(300, {235}), {}},
                    RefusedText{"EmojisAtEveryCutOfAMegabyte",
                                WithEmojiAt(1 << 20, {57, 63, (1 << 20) - 65, (1 << 20) - 31}),
                                {}}),
    CaseName());

TEST(TApplicationErrorBox, ShowsAnyOtherErrorAsItsMessage)
{
    ErrorBoxCloser boxes;
    Application->ShowException(std::runtime_error("Unknown error"));
    EXPECT_EQ(boxes.Texts(), QStringList(u"Unknown error."_s));
}

// Dialog buttons with icons, as the desktop platforms give them; the offscreen one has none.
class ButtonIconStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

class ErrorBoxWithButtonIcons : public testing::Test
{
protected:
    void SetUp() override { QApplication::setStyle(new ButtonIconStyle); }
    void TearDown() override { QApplication::setStyle(style_); }

private:
    const QString style_ = QApplication::style()->name();
};

// Qt's pixmap cache keeps the icon of every button drawn: each box would add its own.
TEST_F(ErrorBoxWithButtonIcons, BoxesShareTheIconOfTheirButton)
{
    std::vector<QIcon> icons;
    ErrorBoxCloser boxes([&icons] {
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        icons.push_back(box->button(QMessageBox::Ok)->icon());
    });
    for (int shown = 0; shown < 2; ++shown)
        Application->ShowException(std::runtime_error("Unknown error"));
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_FALSE(icons[0].isNull()) << "the style gives the button an icon";
    EXPECT_EQ(icons[0].cacheKey(), icons[1].cacheKey());
}

} // namespace
