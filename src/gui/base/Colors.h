#pragma once

#include "Types.h"

#include <QColor>

// The on-screen colour of a TColor; system colours are read from the application palette.
QColor ColorToQColor(TColor color);
// Whether `color` is one of the system colours, which follow the palette.
bool IsSystemColor(TColor color);
