#include "ProgramEnd.h"

#include "TerminationSignals.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

void EndByInterrupt()
{
    std::fflush(nullptr);
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
}

} // namespace

int LeaveProgram(int status)
{
    const bool interrupted = TerminationSignals::Received() == SIGINT;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // After main has returned and the application object is gone.
        if (interrupted)
            std::atexit(&EndByInterrupt);
        return status;
    }
    if (interrupted)
        EndByInterrupt();
    std::fflush(nullptr);
    std::_Exit(status);
}
