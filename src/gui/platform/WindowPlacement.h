#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window whose frame (the window manager's decoration included) is `frame` goes so that
// all of it lies in `area`: where it is when it fits, otherwise moved the least distance that
// makes it fit; in a direction in which it is larger than the area, to the area's left or top
// edge, so that its title bar and its first controls stay in reach.
QPoint PlaceInside(const QRect &frame, const QRect &area);

// Makes the top-level `window`, not yet shown, open whole, frame included, within the available
// geometry of its screen: a window larger than that area is first made no larger, so that its
// controls are in reach by scrolling, then it is moved as PlaceInside says. A window that fits
// keeps its size, and where it fits it is not moved at all.
void FitOnScreen(QWidget &window);
