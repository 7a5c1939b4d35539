#include "gui/controls/TButton.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

class ButtonHandlers : public QObject
{
    Q_OBJECT

public:
    int clicks = 0;
    TObject *sender = nullptr;

public Q_SLOTS:
    void Click(TObject *Sender)
    {
        ++clicks;
        sender = Sender;
    }
};

class Button : public testing::Test
{
protected:
    void SetUp() override
    {
        button->setGeometry(8, 8, 145, 25);
        button->SetCaption(QStringLiteral("Выход"));
        ASSERT_EQ(button->OnClick.Bind(&handlers, "Click"), QString());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        button->setFocus();
    }

    static void TearDownTestSuite() { EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()); }

    QWidget window;
    TButton *button = new TButton(&window);
    ButtonHandlers handlers;
};

struct ClickCase
{
    const char *name;
    std::function<void(TButton *)> click;
};

void PrintTo(const ClickCase &c, std::ostream *os)
{
    *os << c.name;
}

class ButtonClick : public Button, public testing::WithParamInterface<ClickCase>
{
};

TEST_P(ButtonClick, RaisesOnClickOnce)
{
    GetParam().click(button);
    EXPECT_EQ(handlers.clicks, 1);
    EXPECT_EQ(handlers.sender, button);
}

INSTANTIATE_TEST_SUITE_P(
    Button, ButtonClick,
    testing::Values(ClickCase{"Mouse", [](TButton *b) { QTest::mouseClick(b, Qt::LeftButton); }},
                    ClickCase{"Space", [](TButton *b) { QTest::keyClick(b, Qt::Key_Space); }},
                    ClickCase{"Return", [](TButton *b) { QTest::keyClick(b, Qt::Key_Return); }},
                    ClickCase{
                        "KeypadEnter",
                        [](TButton *b) { QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier); }}),
    [](const testing::TestParamInfo<ClickCase> &row) { return row.param.name; });

TEST_F(Button, IsNamedByItsCaptionForAssistiveTechnology)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Выход"));
}

TEST(ButtonInADialog, NeverBecomesTheDefaultButtonThatEnterElsewhereWouldClick)
{
    ButtonHandlers handlers;
    QDialog dialog;
    auto *edit = new QLineEdit(&dialog);
    auto *button = new TButton(&dialog);
    ASSERT_EQ(button->OnClick.Bind(&handlers, "Click"), QString());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(handlers.clicks, 0);
}

#include "TButton_test.moc"
