#include "gui/controls/TButton.h"

#include "support/Cases.h"
#include "support/ClickCounter.h"
#include "support/WindowWithControls.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

class Button : public WindowWithControls
{
protected:
    void SetUp() override
    {
        button->setGeometry(8, 8, 145, 25);
        button->SetCaption(QStringLiteral("Выход"));
        ASSERT_EQ(button->OnClick.Bind(&handlers, "Click"), QString());
        ASSERT_TRUE(ShowActive(window));
        button->setFocus();
    }

    TButton *button = new TButton(&window);
    ClickCounter handlers;
};

struct ClickCase : NamedCase
{
    std::function<void(TButton *)> click;
};

using ButtonClick = WithCases<Button, ClickCase>;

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
    CaseName());

TEST_F(Button, IsNamedByItsCaptionForAssistiveTechnology)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Выход"));
}

TEST(ButtonInADialog, NeverBecomesTheDefaultButtonThatEnterElsewhereWouldClick)
{
    ClickCounter handlers;
    QDialog dialog;
    auto *edit = new QLineEdit(&dialog);
    auto *button = new TButton(&dialog);
    ASSERT_EQ(button->OnClick.Bind(&handlers, "Click"), QString());
    ASSERT_TRUE(ShowActive(dialog));
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(handlers.clicks, 0);
}
