#pragma once

class QPrinter;
class QWidget;

// Qt's print dialog over `parent`, which offers printing to a PDF file where no printer exists;
// true when the user chose to print, with `printer` set up as chosen.
bool AskPrintDialog(QPrinter &printer, QWidget *parent);
