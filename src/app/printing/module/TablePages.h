#pragma once

#include "app/printing/PrintedTable.h"

class QPrinter;

// Prints `table` on `printer` as the window shows it, scaled from the screen's resolution to the
// printer's: as many rows to a page as fit, the header row repeated at the top of every page,
// and a footer with the table's title and the page number.
void PrintTablePages(const PrintedTable &table, QPrinter &printer);
