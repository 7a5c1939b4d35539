#include "gui/controls/TBevel.h"
#include "gui/controls/TButton.h"

#include "support/ClickCounter.h"
#include "support/PrintAccessibleRole.h"
#include "support/WindowWithControls.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor Face(0xd4, 0xd0, 0xc8);
const QColor Dark(0x80, 0x80, 0x80);
const QColor Light(0xff, 0xff, 0xff);

} // namespace

class Bevel : public WindowWithControls
{
protected:
    void SetUp() override
    {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Face);
        palette.setColor(QPalette::Dark, Dark);
        palette.setColor(QPalette::Light, Light);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(200, 80);
        bevel->setGeometry(8, 8, 137, 25);
        bevel->SetShape(bsTopLine);
    }

    TBevel *bevel = new TBevel(&window);
};

TEST_F(Bevel, TopLineIsAnEtchedLineAlongTheTopEdgeAndNothingElse)
{
    const QImage image = window.grab(bevel->geometry()).toImage();
    ASSERT_EQ(image.size(), QSize(137, 25));
    for (int y = 0; y < image.height(); ++y) {
        const QColor expected = y == 0 ? Dark : y == 1 ? Light : Face;
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), expected) << "at " << x << ", " << y;
    }
}

TEST_F(Bevel, ClicksGoThroughItToTheControlBeneath)
{
    ClickCounter counter;
    auto *button = new TButton(&window);
    button->setGeometry(8, 24, 137, 25);
    ASSERT_EQ(button->OnClick.Bind(&counter, "Click"), QString());
    bevel->raise();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Through the window, so that Qt finds the control under the point as for a real click.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 28));
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(Bevel, IsASeparatorToAssistiveTechnology)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bevel);
    EXPECT_EQ(accessible->role(), QAccessible::Separator);
    EXPECT_FALSE(accessible->state().focusable);
    EXPECT_EQ(accessible->childCount(), 0);
}
