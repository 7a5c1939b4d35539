#include "ProgramEnd.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int LeaveProgram(int status)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}
