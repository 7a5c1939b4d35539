#pragma once

// What the program adds to the original window, wired in this one place: each feature's
// commands become actions of the window, whose shortcuts work wherever the focus is in it, and
// a group of their own at the end of the grid's context menu.

#include "app/files/FileQuestion.h"
#include "app/printing/TablePrinting.h"
#include "app/svg/SvgWriting.h"

class TForm1;

// How the additions ask the user, and what they load when first used: the desktop's dialogs and
// the program's modules, unless a test passes its own.
struct WindowDialogs
{
    AskFileName askFileName;
    PrintTable printTable;
    WriteSvg writeSvg;
};

WindowDialogs DesktopDialogs();

void AddWindowAdditions(TForm1 &form, const WindowDialogs &dialogs = DesktopDialogs());
