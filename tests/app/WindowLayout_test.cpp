// The window as a user first sees it: places and sizes of every control at 96 pixels per
// inch and on a denser screen, the tab order, the initial focus and what is painted.

#include "app/Unit1.h"

#include "gui/forms/FormBuilder.h"
#include "support/Cases.h"
#include "support/PrintAccessibleRole.h"
#include "support/PrintQString.h"
#include "support/ShowActive.h"
#include "support/ShownMainWindow.h"
#include "support/UnnamedStops.h"

#include <QAccessible>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// A control, by its name, and where the design puts it.
struct Place : NamedCase
{
    // In the client area's coordinates, at 96 pixels per inch.
    QRect bounds;
};

// Used twice: as the cases of DesignedPlace, and as the base that the denser screen's sizes are
// worked out from. ButtonCalc is listed although it is hidden, since a hidden widget keeps its
// geometry.
const Place Designed[] = {
    {"EditRow", QRect(344, 40, 129, 21)},     {"UpDown", QRect(473, 40, 15, 21)},
    {"ButtonRND", QRect(344, 104, 145, 25)},  {"ButtonCalc", QRect(344, 144, 145, 25)},
    {"ButtonExit", QRect(344, 200, 145, 25)}, {"Bevel1", QRect(344, 184, 137, 25)},
    {"Bevel2", QRect(344, 88, 145, 41)},      {"GridOut", QRect(8, 8, 321, 233)},
};

QWidget *Control(TForm1 &form, const std::string &name)
{
    // Gives null for a name that no child has. The callers use the result unchecked, so the names
    // in the table must be the controls' object names.
    return form.ClientArea()->findChild<QWidget *>(QString::fromStdString(name));
}

using ShownWindow = ShownMainWindow;

using DesignedPlace = WithCases<ShownWindow, Place>;

TEST_P(DesignedPlace, IsKeptAtNinetySixPixelsPerInch)
{
    // The layout scales with the font's text height, so a font of another height would move every
    // control; this check names that cause first.
    ASSERT_EQ(QFontMetrics(form.font()).height(), 13) << "the design's text height";
    EXPECT_EQ(Control(form, GetParam().name)->geometry(), GetParam().bounds);
}

INSTANTIATE_TEST_SUITE_P(WindowLayout, DesignedPlace, testing::ValuesIn(Designed), CaseName());

TEST_F(ShownWindow, IsTheDesignedWindow)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(form.size(), QSize(514, 280));
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.Label1->pos(), QPoint(344, 8));
    // The width follows from the font and the caption, so only a lower bound is checked here.
    EXPECT_GE(form.Label1->width(),
              QFontMetrics(form.Label1->font()).horizontalAdvance(form.Label1->text()))
        << "the caption is never cut";
    EXPECT_FALSE(form.ButtonCalc->isVisible());
    EXPECT_TRUE(form.ButtonRND->isVisible());
}

TEST_F(ShownWindow, StartsWithTheCountSelectedInTheFocusedEdit)
{
    EXPECT_EQ(QApplication::focusWidget(), form.EditRow);
    EXPECT_EQ(form.EditRow->text(), QStringLiteral("3"));
    EXPECT_EQ(form.EditRow->selectedText(), QStringLiteral("3"));
}

TEST_F(ShownWindow, TabCyclesThroughEditRandomExitAndGrid)
{
    // The focus starts in EditRow, so the fourth Tab closes the circle. The hidden ButtonCalc and
    // the up-down arrows are not stops.
    QWidget *expected[] = {form.ButtonRND, form.ButtonExit, form.GridOut, form.EditRow};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(ShownWindow, ScrollsWhenMadeSmallerThanItsControls)
{
    // The controls reach to x = 489 and y = 241, so 300 by 150 is too small in both directions and
    // both scroll bars are needed.
    form.resize(300, 150);
    // Lets the event loop run once, so that the resize has taken effect before the bars are looked
    // at.
    QTest::qWait(1);
    EXPECT_TRUE(form.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form.verticalScrollBar()->isVisible());
    EXPECT_EQ(form.GridOut->geometry(), QRect(8, 8, 321, 233)) << "nothing is anchored";
}

// The window at the size it opens with on a screen smaller than it, frame taken off: 320 x 240,
// and 1280 x 1024 at a scale factor of 3.
struct SmallScreen : NamedCase
{
    // In scaled pixels, without the frame: 1280 by 1024 divided by 3 is about 426 by 341, of which
    // 425 by 316 is left for the window.
    QSize window;
};

// Builds the form itself instead of using ShownMainWindow, because the window must have its small
// size before it is first shown.
class OnASmallScreen : public testing::TestWithParam<SmallScreen>
{
protected:
    void SetUp() override
    {
        // The global pointer is set before the form is built and cleared in TearDown, before the
        // member it points to is destroyed.
        Form1 = &form;
        BuildForm(form);
        form.resize(GetParam().window);
        ASSERT_TRUE(ShowActive(form));
    }
    void TearDown() override { Form1 = nullptr; }

    bool InView(const QWidget *control) const
    {
        // mapTo takes the scroll position into account, so this is where the control stands now.
        // The whole rectangle must be inside the viewport; a control cut at an edge counts as out
        // of view.
        const QRect shown(control->mapTo(form.viewport(), QPoint()), control->size());
        return form.viewport()->rect().contains(shown);
    }

    TForm1 form;
};

TEST_P(OnASmallScreen, ShowsTheFocusedControlAndTabReachesExitInView)
{
    ASSERT_EQ(QApplication::focusWidget(), form.EditRow);
    // EditRow spans x from 344 to 473, past the right edge of both window sizes, so it is in view
    // only if the window has scrolled to it.
    EXPECT_TRUE(InView(form.EditRow)) << "the count field the window opens with";
    // The first Tab goes to ButtonRND, the second to ButtonExit.
    for (int tab = 0; tab < 2; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.ButtonExit);
    EXPECT_TRUE(InView(form.ButtonExit));
}

INSTANTIATE_TEST_SUITE_P(WindowLayout, OnASmallScreen,
                         testing::Values(SmallScreen{"Of320x240", QSize(318, 215)},
                                         SmallScreen{"Of1280x1024AtScale3", QSize(425, 316)}),
                         CaseName());

TEST_F(ShownWindow, PaintsTheAquaHeaderWithItsTextsAndNoHiddenButton)
{
    const QImage shot = form.grab().toImage();
    // The point is inside the first header cell, turned into window coordinates because the
    // picture is of the whole window.
    const QPoint header = form.GridOut->mapTo(&form, QPoint(50, 12));
    EXPECT_EQ(shot.pixelColor(header), QColor(0, 255, 255));
    EXPECT_EQ(form.GridOut->Cells(0, 0), QStringLiteral("x"));
    EXPECT_EQ(form.GridOut->Cells(1, 0), QStringLiteral("y(x)=x^2"));

    // Where the hidden button would be, the window's face shows through.
    const QRect hidden = QRect(344, 144, 145, 25);
    // x = 340 lies between the grid, which ends before 329, and the buttons, which start at 344,
    // so nothing covers the face there.
    const QColor face = shot.pixelColor(QPoint(340, 150));
    for (const QPoint point :
         {hidden.topLeft(), hidden.center(), QPoint(hidden.left() + 20, hidden.center().y())})
        EXPECT_EQ(shot.pixelColor(form.ClientArea()->mapTo(&form, point)), face);
}

TEST_F(ShownWindow, NamesEveryControlForAssistiveTechnology)
{
    const auto name = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(form.EditRow), QStringLiteral("Количество строк"));
    EXPECT_EQ(name(form.ButtonRND), QStringLiteral("Случайно"));
    EXPECT_EQ(name(form.ButtonExit), QStringLiteral("Выход"));
    EXPECT_FALSE(name(form.UpDown).isEmpty());
    EXPECT_FALSE(name(form.GridOut).isEmpty());

    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(form.GridOut);
    ASSERT_NE(grid->tableInterface(), nullptr);
    form.GridOut->SetCells(0, 2, QStringLiteral("7"));
    // Assistive technology sees the three data rows without the header row. Grid row 2 is
    // therefore row 1 here, and cellAt takes the row first, while Cells and SetCells take the
    // column first.
    EXPECT_EQ(grid->tableInterface()->rowCount(), 3);
    EXPECT_EQ(grid->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("7"));
}

TEST_F(ShownWindow, IsOneNamedWindowOfNamedControlsForAssistiveTechnology)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Form1"));
    // Children are counted from 0, so the grid is the ninth.
    EXPECT_EQ(window->indexOfChild(QAccessible::queryAccessibleInterface(form.GridOut)), 8)
        << "the controls are the window's children";
    EXPECT_EQ(UnnamedStops(window), QStringList());
    for (const char *bevel : {"Bevel1", "Bevel2"})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Control(form, bevel))->role(),
                  QAccessible::Separator)
            << bevel;
}

TEST(WindowLayout, ScalesWithTheFontOnADenserScreen)
{
    constexpr int ScreenPixelsPerInch = 144;
    TForm1 form;
    QFile description(QStringLiteral(":/Unit1.form"));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    // The resolution is passed in, so the test does not depend on the screen it runs on.
    BuildFormFrom(form, QStringLiteral("Unit1.form"), description.readAll(), ScreenPixelsPerInch);

    // 11 * 144 / 96 is 16.5, which rounds up to 17.
    EXPECT_EQ(form.font().pixelSize(), 17) << "11 px at 96 per inch";
    const int textHeight = QFontMetrics(form.font()).height();
    // With a height of 13 every scaled value would equal the designed one, and the comparisons
    // below would prove nothing.
    ASSERT_NE(textHeight, 13);
    // The ratio of text heights scales the layout, not the ratio of resolutions. With a height of
    // 20, for example, 344 becomes 6880 / 13 = 529.2 and so 529.
    const auto scaled = [textHeight](int value) { return qRound(value * textHeight / 13.0); };
    for (const Place &place : Designed) {
        const QRect &d = place.bounds;
        // Left, top, width and height are each rounded on their own, so a right edge may differ by
        // a pixel from the scaled right edge.
        EXPECT_EQ(Control(form, place.name)->geometry(),
                  QRect(scaled(d.left()), scaled(d.top()), scaled(d.width()), scaled(d.height())))
            << place.name;
    }
    EXPECT_EQ(form.size(), QSize(scaled(514), scaled(280)));
}

} // namespace
