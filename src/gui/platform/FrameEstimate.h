#pragma once

#include <QMargins>

class QWidget;

// The frame that the window manager will put around the top-level `window` once it is mapped,
// in the window's own (device-independent) pixels, rounded up. Asked of an X11 window manager
// that offers an estimate before mapping; none elsewhere, or when no estimate comes in time.
// Makes the window's native window when it asks.
QMargins EstimateFrame(QWidget &window);
