#pragma once

#include <QIcon>

// The icon the program is built with: the picture of the PNG resource MAINICON.
QIcon MainIcon();

// `icon` with the larger drawings of MAINICON that the resource folder MAINICON.sizes holds as
// PNG files, for scaled desktops.
QIcon WithLargerDrawings(QIcon icon);
