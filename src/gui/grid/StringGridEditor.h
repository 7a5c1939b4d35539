#pragma once

#include "gui/text/LineEditor.h"

#include <QPersistentModelIndex>

// The in-place editor of a string grid: a frameless line editor whose text
// sits where the cell draws it, named for screen readers by its cell ("x, строка 2"). It
// remembers the cell it edits, so that its edits, and its closing, can be told for that cell
// even after the current cell has moved on.
class StringGridEditor : public LineEditor
{
    Q_OBJECT

public:
    StringGridEditor(const QModelIndex &cell, QWidget *parent);

    QModelIndex Cell() const { return cell_; }

signals:
    // The user changed the text.
    void CellEdited(StringGridEditor *editor);

private:
    QPersistentModelIndex cell_;
};
