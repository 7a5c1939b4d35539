// The error box shows every character of a text that the conversion refused: a NUL as the symbol
// "␀", any other character as it is, and a long text shortened in its middle.

#include "gui/application/TApplication.h"
#include "gui/base/Numbers.h"
#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProxyStyle>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

const QString Refused = u"' is not a valid integer value."_s;

QString Ones(qsizetype count)
{
    return QString(count, u'1');
}

struct RefusedText : NamedCase
{
    QString text;
    QString shown;
};

class ErrorBox : public testing::TestWithParam<RefusedText>
{
};

TEST_P(ErrorBox, ShowsEveryCharacterOfTheRefusedText)
{
    ErrorBoxCloser boxes;
    try {
        StrToInt(GetParam().text);
        FAIL() << "the text was taken";
    } catch (const std::exception &error) {
        Application->ShowException(error);
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, GetParam().shown);
    EXPECT_TRUE(boxes.Shown()[0].textWhole) << "a line of the box is cut off";
}

// Short ASCII texts are read on the stack, all others through UTF-8: both ways are here. The
// long text is shown as its first 59 and its last 60 characters around "…".
INSTANTIATE_TEST_SUITE_P(
    TApplication, ErrorBox,
    testing::Values(RefusedText{"NulInTheMiddle", u"12\0 34"_s, u"'12␀ 34"_s + Refused},
                    RefusedText{"NulAtTheEnd", u"12\0"_s, u"'12␀"_s + Refused},
                    RefusedText{"NulAlone", u"\0"_s, u"'␀"_s + Refused},
                    RefusedText{"NulInALongerText", u"00000000000000000012\0"_s,
                                u"'00000000000000000012␀"_s + Refused},
                    RefusedText{"NulAfterCyrillic", u"Ошибка\0x"_s, u"'Ошибка␀x"_s + Refused},
                    RefusedText{"OtherControlCharacters", u"\t1\x01\x1f\x7f"_s,
                                u"'\t1\x01\x1f\x7f"_s + Refused},
                    RefusedText{"NulsNearBothEndsOfAMegabyte",
                                u"1\0"_s + Ones(1 << 20) + QChar(0) + u'2',
                                u"'1␀"_s + Ones(56) + u'…' + Ones(28) + u"␀2"_s + Refused}),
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
