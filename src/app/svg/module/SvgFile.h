#pragma once

#include "app/svg/SvgWriting.h"

// Writes what `draw` draws on `size` pixels into the SVG file `fileName`, titled `title`, with
// Qt SVG; returns the reason when it cannot.
QString WriteSvgFile(const QString &fileName, QSize size, const QString &title,
                     const DrawPicture &draw);
