/*
 * Blocks until the dialog is closed; any result but Accepted counts as cancelled.
 */
#include "AskPrintDialog.h"

#include <QPrintDialog>

bool AskPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
