#pragma once

#include <QColor>

// The contrast ratio of two opaque colours by their relative luminance, as WCAG 2 defines it:
// 1 for equal colours, 21 for black and white.
double ContrastRatio(const QColor &a, const QColor &b);

// Text drawn in `text` on `background` when the two contrast well enough to be read (4.5:1),
// otherwise in black or white, whichever contrasts more with the background.
QColor ReadableTextColor(const QColor &text, const QColor &background);
