#pragma once

#include "gui/grid/CellBlockText.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// A table as the window shows it, for the printing module: its texts, the header row first, and
// how it is drawn, in the screen's pixels. Only Qt's own types, so that the module, loaded when
// first used, needs nothing of the program's code.
struct PrintedTable
{
    CellBlock rows;
    QList<int> columnWidths;
    int rowHeight = 0;
    int headerHeight = 0;
    int screenDpi = 96;
    QFont font; // sized in pixels
    QColor headerBackground;
    QColor headerText;
    QColor background;
    QColor text;
    QColor line;
    QString title; // the footer's, beside the page number
};
