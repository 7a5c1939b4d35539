// The printing module's one entry: the window loads the module, and with it Qt's print support,
// the first time the user prints, so that neither costs the program's start.

#include "AskPrintDialog.h"
#include "TablePages.h"

#include <QPrinter>

extern "C" Q_DECL_EXPORT void SquaresPrintTable(const PrintedTable &table, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(table.title);
    if (AskPrintDialog(printer, parent))
        PrintTablePages(table, printer);
}
