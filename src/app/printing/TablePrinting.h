#pragma once

#include "PrintedTable.h"

#include <QString>
#include <QWidget>

#include <functional>

class TStringGrid;

// Asks how to print `table` over `parent`, then prints it; nothing when the user cancels. The
// window prints through the printing module (ModulePrinting); tests print in place.
using PrintTable = std::function<void(const PrintedTable &table, QWidget *parent)>;

// The grid's table as its window shows it, the program's title in the footer.
PrintedTable PrintedTableOf(const TStringGrid &grid);

// Prints the grid's table with `print` over its window, and gives the focus back where it was:
// without a window manager nobody else does after the dialog.
void PrintGrid(const TStringGrid &grid, const PrintTable &print);

// Prints through the module at `modulePath`, which holds Qt's print support and is loaded the
// first time; a module that cannot be loaded is told in a box.
PrintTable ModulePrinting(const QString &modulePath);
