/*
 * Turns opening, saving, printing and plotting the table into actions of the window. Setup runs
 * once per window: the actions are created and connected, then handed to the grid, file and print
 * commands as one group and the plot as another. After that control starts at a triggered action
 * or a dropped file, and the file and print handlers go through RunWindowCommand. The handlers
 * keep references to the form, so the objects they hang on are children of the form or of its
 * grid.
 */
#include "WindowAdditions.h"

#include "Unit1.h"
#include "app/files/AskFileDialog.h"
#include "app/files/FileDrop.h"
#include "app/files/TableFiles.h"
#include "app/plot/PlotWindow.h"
#include "gui/base/OutOfMemory.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace {
// The form owns the action and also has it added to itself: a window shortcut works only for an
// action attached to a widget, and a place in a context menu that is not open would not do.
QAction *WindowCommand(TForm1 &form, const QString &text, const QKeySequence &shortcut)
{
    auto *command = new QAction(text, &form);
    command->setShortcut(shortcut);
    command->setShortcutContext(Qt::WindowShortcut);
    form.addAction(command);
    return command;
}

// Runs a command of the window's; one that runs out of memory ends alone (see RunCommand).
template <class Command> void RunWindowCommand(QWidget &window, Command &&command)
{
    RunCommand(CommandKind::Other, window.focusWidget(), std::forward<Command>(command));
}

QList<QAction *> AddFileCommands(TForm1 &form, const AskFileName &askFileName)
{
    // The row limit is read from UpDown once, here; a later change of its maximum does not reach
    // TableFiles.
    auto *files = new TableFiles(*form.GridOut, form.UpDown->Max(), askFileName);
    QAction *open = WindowCommand(form, QStringLiteral("Открыть…"), QKeySequence::Open);
    QAction *save = WindowCommand(form, QStringLiteral("Сохранить как…"), QKeySequence::Save);
    QObject::connect(open, &QAction::triggered, files,
                     [&form, files] { RunWindowCommand(form, [files] { files->Open(); }); });
    QObject::connect(save, &QAction::triggered, files,
                     [&form, files] { RunWindowCommand(form, [files] { files->Save(); }); });
    new FileDrop(form, [&form, files](const QString &path) {
        RunWindowCommand(form, [files, &path] { files->OpenFile(path); });
    });
    return {open, save};
}

QAction *AddPrintCommand(TForm1 &form, const PrintTable &printTable)
{
    QAction *print = WindowCommand(form, QStringLiteral("Печать…"), QKeySequence::Print);
    // The handler holds its own copy of printTable, since the WindowDialogs it came from may be a
    // temporary that is gone before the first click.
    QObject::connect(print, &QAction::triggered, &form, [&form, printTable] {
        RunWindowCommand(form, [&] { PrintGrid(*form.GridOut, printTable); });
    });
    return print;
}

void AddPlot(TForm1 &form, const WriteSvg &writeSvg)
{
    QAction *plot =
        WindowCommand(form, QStringLiteral("График…"), QKeySequence(Qt::CTRL | Qt::Key_G));
    QObject::connect(plot, &QAction::triggered, &form,
                     [&form, writeSvg] { PlotWindow::Open(form, *form.GridOut, writeSvg); });
    form.GridOut->AddTableCommands({plot});
}
} // namespace

WindowDialogs DesktopDialogs()
{
    // The folder is known only once the application object exists, so this must not be called
    // before it is constructed.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {AskFileDialog,
            ModulePrinting(programFolder.filePath(QStringLiteral(SQUARES_PRINTING_MODULE))),
            ModuleSvgWriting(programFolder.filePath(QStringLiteral(SQUARES_SVG_MODULE)))};
}

void AddWindowAdditions(TForm1 &form, const WindowDialogs &dialogs)
{
    form.GridOut->AddTableCommands(AddFileCommands(form, dialogs.askFileName)
                                   << AddPrintCommand(form, dialogs.printTable));
    AddPlot(form, dialogs.writeSvg);
}
