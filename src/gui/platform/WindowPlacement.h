#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window whose frame (the window manager's decoration included) is `frame` goes so that
// all of it lies in `area`: where it is when it fits, otherwise moved the least distance that
// makes it fit; in a direction in which it is larger than the area, to the area's left or top
// edge, so that its title bar and its first controls stay in reach.
QPoint PlaceInside(const QRect &frame, const QRect &area);

// Moves the top-level `window`, not yet shown, so that it opens, frame included, within the
// available geometry of its screen (see PlaceInside); a window that fits is not moved at all.
void KeepOnScreen(QWidget &window);

// KeepOnScreen for a window that may be larger than the available area of its screen: it is
// first made no larger, frame included, than that area, so that all of it opens on the screen;
// its controls are then in reach by scrolling. A window that fits keeps its size.
void FitOnScreen(QWidget &window);
