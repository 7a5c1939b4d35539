#include "Unit1.h"

#include "gui/application/TApplication.h"

#include <cstdlib>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception &error) {
        // Only a window that cannot be built gets here; errors of handlers are shown where they
        // arise.
        Application->ShowException(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
