#pragma once

#include "FileQuestion.h"

#include <QObject>
#include <QString>

class TStringGrid;

// Keeps the table in files: saves it as CSV, and opens CSV, tab-separated text and plain lists
// of numbers into it, for the window's commands and for the files dropped on it.
//
// It works on the grid as the user does. A file opened replaces the data rows as one edit of
// the user's (TStringGrid::ReplaceRows), which the window answers as it answers a paste: the row
// count asked for, the table recalculated, the lines left out told. A first line that repeats
// the table's header is no data row. A file that cannot be saved or read is told in a box, and
// the table, and any file already there, stay as they were.
class TableFiles : public QObject
{
public:
    // `maxRows` bounds the data rows read from a file: the most the window grants.
    TableFiles(TStringGrid &grid, int maxRows, AskFileName askFileName);

    // Asks where to, then saves; nothing when the user cancels.
    void Save();
    // Asks which file, then opens it; nothing when the user cancels.
    void Open();
    void OpenFile(const QString &path);

private:
    QString Ask(const FileQuestion &question) const;
    void SaveTo(const QString &path);
    void TellFailure(const QString &message, const QString &path, const QString &reason) const;

    TStringGrid &grid_;
    const int maxRows_;
    const AskFileName askFileName_;
    QString lastFile_;
};
