#pragma once

#include "gui/grid/CellBlockText.h"

#include <QByteArray>
#include <QStringView>

// The table as a file: comma-separated values when it is saved, and when a file is opened the
// lists that spreadsheets and text editors write, their fields separated by tabs, semicolons or
// commas, or one field to a line.

// `rows` as CSV: UTF-8 without a byte-order mark, each line ended by "\r\n", a field quoted
// where it holds a comma, a quote or a line break, the quotes in it doubled.
QByteArray WriteCsv(const CellBlock &rows);

// The number of lines of a separated text, and the first of them cut into their fields.
struct SeparatedRows
{
    CellBlock firstRows;
    qsizetype lines = 0;
};

// Reads the lines of `text`, the first `maxRows` of them into fields. The separator is the
// first tab, semicolon or comma outside quotes on the first line, and holds for the whole text;
// without one, each line is one field. A field that starts with a quote runs to the closing
// quote, separators and line breaks included, a doubled quote in it standing for one.
// "\r\n", "\n" and "\r" each end a line outside quotes, and a line break at the very end starts
// no further line.
SeparatedRows ReadSeparatedRows(QStringView text, qsizetype maxRows);
