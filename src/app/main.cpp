#include "CommandLine.h"
#include "Unit1.h"
#include "WindowAdditions.h"

#include "gui/application/TApplication.h"
#include "gui/platform/BrokenPipes.h"
#include "gui/platform/ProgramEnd.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = AnswerCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    IgnoreBrokenPipes();
    TApplication application(argc, argv);
    // Names the desktop entry, which Wayland compositors find the window's icon and name by.
    TApplication::setDesktopFileName(QStringLiteral(SQUARES_APP_ID));
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        AddWindowAdditions(*Form1);
        Application->Run();
    } catch (const std::exception &error) {
        // Only a window that cannot be built gets here; errors of handlers are shown where they
        // arise.
        Application->ShowException(error);
        return LeaveProgram(EXIT_FAILURE);
    }
    return LeaveProgram(EXIT_SUCCESS);
}
