// Where a window opens: the whole of it, frame included, within the screen's available area,
// and moved no further than that takes.

#include "gui/platform/WindowPlacement.h"

#include "support/Cases.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QPoint &point, std::ostream *os)
{
    *os << '(' << point.x() << ", " << point.y() << ')';
}

namespace {

struct PlaceCase : NamedCase
{
    QRect frame;
    QRect area;
    QPoint expected;
};

// The squares window's frame under a window manager that adds 1, 20, 1 and 5 pixels.
const QRect Framed(350, 53, 516, 305);

class Place : public testing::TestWithParam<PlaceCase>
{
};

TEST_P(Place, KeepsTheWholeFrameInTheAreaMovingItTheLeast)
{
    EXPECT_EQ(PlaceInside(GetParam().frame, GetParam().area), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, Place,
    testing::Values(
        PlaceCase{"FitsALargeScreen", Framed, QRect(0, 0, 1920, 1080), QPoint(350, 53)},
        PlaceCase{"TouchesTheRightAndLowerEdges", Framed, QRect(0, 0, 866, 358), QPoint(350, 53)},
        PlaceCase{"OverTheRightEdge", Framed, QRect(0, 0, 640, 480), QPoint(124, 53)},
        PlaceCase{"OverTheLowerEdge", Framed, QRect(0, 0, 1024, 300), QPoint(350, 0)},
        PlaceCase{"OverBothEdges", Framed, QRect(0, 0, 800, 320), QPoint(284, 15)},
        PlaceCase{"LeftOfTheArea", QRect(-40, 53, 516, 305), QRect(0, 0, 1024, 768), QPoint(0, 53)},
        PlaceCase{"AboveTheArea", QRect(350, -10, 516, 305), QRect(0, 0, 1024, 768),
                  QPoint(350, 0)},
        PlaceCase{"UnderATopPanel", Framed, QRect(0, 60, 1024, 708), QPoint(350, 60)},
        PlaceCase{"BesideALeftPanel", Framed, QRect(400, 0, 1520, 1080), QPoint(400, 53)},
        PlaceCase{"OnASecondScreen", QRect(3000, 53, 516, 305), QRect(1920, 0, 1280, 1024),
                  QPoint(2684, 53)},
        PlaceCase{"AsLargeAsTheArea", Framed, QRect(0, 0, 516, 305), QPoint(0, 0)},
        PlaceCase{"WiderThanTheArea", Framed, QRect(0, 0, 320, 480), QPoint(0, 53)},
        PlaceCase{"TallerThanTheArea", Framed, QRect(0, 0, 1024, 240), QPoint(350, 0)},
        PlaceCase{"LargerThanTheArea", Framed, QRect(0, 0, 320, 240), QPoint(0, 0)},
        PlaceCase{"LargerThanAnAreaUnderAPanel", Framed, QRect(10, 30, 320, 240), QPoint(10, 30)}),
    CaseName());

// A window on the primary screen of Qt's offscreen platform, where windows have no frame.
class OnScreen : public testing::Test
{
protected:
    // Where a window at `place` in the available area, of `size`, opens: place and size, again
    // relative to the area.
    QRect Kept(QPoint place, QSize size) const
    {
        QWidget window;
        window.move(area.topLeft() + place);
        window.resize(size);
        FitOnScreen(window);
        return window.geometry().translated(-area.topLeft());
    }

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
};

TEST_F(OnScreen, AWindowThatFitsStaysWhereItIs)
{
    EXPECT_EQ(Kept(QPoint(30, 40), QSize(200, 100)), QRect(30, 40, 200, 100));
}

TEST_F(OnScreen, AWindowOverAnEdgeIsMovedBackAndNotResized)
{
    EXPECT_EQ(Kept(QPoint(area.width() - 150, 40), QSize(200, 100)),
              QRect(area.width() - 200, 40, 200, 100));
}

struct FitCase : NamedCase
{
    QSize size;   // beside the area's size
    QSize fitted; // the same
};

using Fit = WithCases<OnScreen, FitCase>;

TEST_P(Fit, MakesAWindowLargerThanTheAreaNoLargerAndKeepsItThere)
{
    QWidget window;
    window.move(area.topLeft() + QPoint(30, 40));
    window.resize(area.size() + GetParam().size);
    FitOnScreen(window);
    EXPECT_EQ(window.size(), area.size() + GetParam().fitted);
    EXPECT_TRUE(area.contains(window.geometry()));
}

INSTANTIATE_TEST_SUITE_P(WindowPlacement, Fit,
                         testing::Values(FitCase{"Fitting", QSize(-100, -50), QSize(-100, -50)},
                                         FitCase{"AsLargeAsTheArea", QSize(0, 0), QSize(0, 0)},
                                         FitCase{"Wider", QSize(100, -50), QSize(0, -50)},
                                         FitCase{"Taller", QSize(-100, 50), QSize(-100, 0)},
                                         FitCase{"LargerBothWays", QSize(100, 50), QSize(0, 0)}),
                         CaseName());

} // namespace
