#include "WindowAdditions.h"

#include "Unit1.h"
#include "app/plot/PlotWindow.h"

#include <QAction>

namespace {
QAction *WindowCommand(TForm1 &form, const QString &text, const QKeySequence &shortcut)
{
    auto *command = new QAction(text, &form);
    command->setShortcut(shortcut);
    command->setShortcutContext(Qt::WindowShortcut);
    form.addAction(command);
    return command;
}

void AddPlot(TForm1 &form)
{
    QAction *plot =
        WindowCommand(form, QStringLiteral("График…"), QKeySequence(Qt::CTRL | Qt::Key_G));
    QObject::connect(plot, &QAction::triggered, &form,
                     [&form] { PlotWindow::Open(form, *form.GridOut); });
    form.GridOut->AddTableCommands({plot});
}
} // namespace

void AddWindowAdditions(TForm1 &form)
{
    AddPlot(form);
}
