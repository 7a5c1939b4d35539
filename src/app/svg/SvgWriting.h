#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// Draws a picture with `painter`, in pixels from the top left.
using DrawPicture = std::function<void(QPainter &painter)>;

// Writes what `draw` draws on `size` pixels into the SVG file `fileName`, titled `title`;
// returns the reason when it cannot, nothing when the file is written.
using WriteSvg = std::function<QString(const QString &fileName, QSize size, const QString &title,
                                       const DrawPicture &draw)>;

// Writes through the module at `modulePath`, which holds Qt SVG and is loaded the first time;
// when it cannot be loaded, the reason says why.
WriteSvg ModuleSvgWriting(const QString &modulePath);
