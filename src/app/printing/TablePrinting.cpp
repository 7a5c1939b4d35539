/*
 * Copies what a grid shows into a PrintedTable and hands it to a printing function. PrintGrid
 * takes the copy and passes it on with the grid's window as the parent. ModulePrinting makes such
 * a function out of a library, looking up the entry at each call and telling the user when it is
 * not found.
 */
#include "TablePrinting.h"

#include "gui/base/Colors.h"
#include "gui/base/Contrast.h"
#include "gui/base/FocusReturn.h"
#include "gui/base/ModalMessage.h"
#include "gui/grid/GridCellPainter.h"
#include "gui/grid/TStringGrid.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLibrary>
#include <QStyleOption>

#include <memory>

namespace {
// The module's one entry, as PrintingModule.cpp defines it.
using ModuleEntry = void (*)(const PrintedTable &table, QWidget *parent);
constexpr char ModuleEntryName[] = "SquaresPrintTable";
} // namespace

PrintedTable PrintedTableOf(const TStringGrid &grid)
{
    PrintedTable table;
    table.rows = grid.Rows();
    for (int column = 0; column < grid.ColCount(); ++column)
        table.columnWidths.append(grid.columnWidth(column));
    // A PrintedTable holds one height for all its data rows, so the first one's stands for them.
    table.rowHeight = grid.rowHeight(0);
    table.headerHeight = grid.horizontalHeader()->height();
    table.screenDpi = grid.logicalDpiY();
    // In pixels, so that the text keeps its size against the cells when the page is scaled.
    table.font = grid.font();
    // A font set in points has a pixelSize of -1; QFontInfo gives the size actually used.
    table.font.setPixelSize(QFontInfo(grid.font()).pixelSize());
    const QPalette palette = grid.palette();
    table.headerBackground = ColorToQColor(grid.FixedColor());
    table.headerText = ReadableTextColor(palette.color(QPalette::Text), table.headerBackground);
    table.background = palette.color(QPalette::Base);
    table.text = palette.color(QPalette::Text);
    QStyleOption option;
    option.initFrom(&grid);
    table.line = GridCellPainter::LineColor(option, &grid);
    table.title = QGuiApplication::applicationDisplayName();
    return table;
}

void PrintGrid(const TStringGrid &grid, const PrintTable &print)
{
    QWidget *window = grid.window();
    // Made before the dialog can take the focus, and named so that it lives until `print` returns.
    const FocusReturn focusReturn(window->focusWidget());
    print(PrintedTableOf(grid), window);
}

PrintTable ModulePrinting(const QString &modulePath)
{
    // Shared because std::function needs a callable that can be copied and a QLibrary cannot be;
    // all copies use the one library object.
    auto module = std::make_shared<QLibrary>(modulePath);
    return [module](const PrintedTable &table, QWidget *parent) {
        // resolve loads the library if needed. It returns null both when loading fails and when
        // the entry is missing, and errorString tells which.
        const auto entry = reinterpret_cast<ModuleEntry>(module->resolve(ModuleEntryName));
        if (!entry) {
            ShowModalMessage(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                             QStringLiteral("Печать недоступна: %1").arg(module->errorString()),
                             parent->focusWidget());
            return;
        }
        entry(table, parent);
    };
}
