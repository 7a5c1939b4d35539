#include "WindowPlacement.h"

#include "FrameEstimate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
int PlaceAlong(int start, int length, int areaStart, int areaLength)
{
    if (length > areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// The available area of the screen that a window whose frame is `framed` opens on: the one under
// its middle, as Qt chooses it.
QRect OpeningArea(const QWidget &window, const QRect &framed)
{
    const QScreen *screen = QGuiApplication::screenAt(framed.center());
    if (!screen)
        screen = window.screen();
    return screen->availableGeometry();
}
} // namespace

QPoint PlaceInside(const QRect &frame, const QRect &area)
{
    return QPoint(PlaceAlong(frame.left(), frame.width(), area.left(), area.width()),
                  PlaceAlong(frame.top(), frame.height(), area.top(), area.height()));
}

namespace {
// Places a window with the frame `frame` inside its screen's available area.
void PlaceOnScreen(QWidget &window, const QMargins &frame)
{
    // Until the window is shown, its position is that of its frame's top-left corner.
    const QPoint designed = window.pos();
    const QRect framed(designed, window.size().grownBy(frame));
    const QPoint place = PlaceInside(framed, OpeningArea(window, framed));
    if (place == designed)
        return;
    // Once the native window exists but is not mapped, move() places the client area, not the
    // frame, where it is told (Qt 6.4.2 takes the frame for none until it is mapped); placing
    // the client area by the estimated frame is exact.
    if (window.testAttribute(Qt::WA_WState_Created))
        window.setGeometry(QRect(place + QPoint(frame.left(), frame.top()), window.size()));
    else
        window.move(place);
}
} // namespace

void FitOnScreen(QWidget &window)
{
    // Qt knows no frame before the window is mapped: a window that fits only without it would
    // open with its lower or right edge off the screen. The frame is asked once: a window
    // manager that does not answer costs its wait only once.
    const QMargins frame = EstimateFrame(window);
    const QRect framed(window.pos(), window.size().grownBy(frame));
    const QSize area = OpeningArea(window, framed).size();
    if (framed.width() > area.width() || framed.height() > area.height())
        window.resize(framed.size().boundedTo(area).shrunkBy(frame));
    PlaceOnScreen(window, frame);
}
