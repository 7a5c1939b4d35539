#pragma once

#include <QIcon>

// The icon the program is built with: the picture of the PNG resource MAINICON.
QIcon MainIcon();

// The program's icon for scaled desktops: MainIcon with the larger drawings of it that the
// resource folder MAINICON.sizes holds as PNG files.
QIcon ProgramIcon();
