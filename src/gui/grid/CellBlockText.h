#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// A block of cells as the clipboard carries it between tables: one line per row, the cells of
// a row separated by tabs. Spreadsheets, text editors and terminals all read it as columns;
// the HTML table is for word processors, which paste it as a table of their own. A cell that
// holds a tab, a line break or a double quote is written in double quotes, its quotes doubled,
// as spreadsheets write and read it; a field read back is taken as such a quoted field only when
// it starts with a quote and its closing quote ends the field, and as it is otherwise.
using CellBlock = QList<QStringList>;

// The lines of `text`: "\r\n", "\n" and "\r" each end one, unless inside a quoted field, and a
// line break at the very end starts no further line. An empty text has none.
qsizetype CountLines(QStringView text);

// The first `maxLines` lines of `text`, each cut at its tabs into at most `maxFields` fields.
// Only what is kept is copied, so that a huge text costs no more than its first lines.
CellBlock ReadCellBlock(QStringView text, qsizetype maxLines, qsizetype maxFields);

// `cell` as a field of a text whose fields `separator` separates, as spreadsheets write it: as it
// is, or in double quotes, its quotes doubled, where it holds the separator, a quote or a line
// break, so that it reads back as one field.
QString SeparatedField(const QString &cell, QChar separator);

// Each row's cells joined by tabs, each line ending in "\n".
QString CellBlockToText(const CellBlock &block);

// A UTF-8 HTML table of the block, its texts escaped and whole, line breaks as <br>.
QString CellBlockToHtml(const CellBlock &block);
