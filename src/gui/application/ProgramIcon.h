#pragma once

#include <QIcon>

// The icon the program is built with: the picture of the PNG resource MAINICON, read from its raw
// pixels in the resource MAINICON.pixels where the build made them.
QIcon MainIcon();

// `icon` with the other drawings of MAINICON that the resource folder MAINICON.sizes holds as
// PNG files: the smaller ones for menus and panels, the larger ones for scaled desktops.
QIcon WithOtherDrawings(QIcon icon);
