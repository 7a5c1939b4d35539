#pragma once

#include <QIcon>

// The program's icon: the picture of the PNG resource MAINICON, with the larger drawings of it
// that the resource folder MAINICON.sizes holds as PNG files, for scaled desktops.
QIcon ProgramIcon();
