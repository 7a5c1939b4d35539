#include "DisplayOpening.h"

#include <QByteArrayList>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The deepest screen that is refused, in bits per pixel.
constexpr int RefusedDepth = 8;

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;
QByteArray programName;

QByteArray DisplayNames()
{
    QByteArrayList names;
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            names.append(variable + ('=' + value));
    }
    if (names.isEmpty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return names.join(", ");
}

[[noreturn]] void Refuse(const QString &reason)
{
    const QByteArray line = programName + ": cannot open a display (" + DisplayNames() +
                            "): " + reason.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // Qt is half built here: nothing of it may run any more.
    std::_Exit(EXIT_FAILURE);
}

// Qt's first warning says why; its fatal message only gives up and advises reinstalling.
QString Reason()
{
    for (const HeldMessage &message : held) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg)
            return message.text.simplified();
    }
    return QStringLiteral("Qt could start none of its platforms");
}

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg)
        Refuse(Reason());
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

const char *OrNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

} // namespace

int &OpeningDisplay(int &argc, char **argv)
{
    const char *path = argc > 0 ? argv[0] : "";
    const char *slash = std::strrchr(path, '/');
    programName = slash ? slash + 1 : path;
    passOn = qInstallMessageHandler(&Hold);
    return argc;
}

void DisplayOpened()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() <= RefusedDepth)
        Refuse(QStringLiteral("the screen has %1 bits per pixel, %2 needs more than %3")
                   .arg(screen->depth())
                   .arg(QString::fromLocal8Bit(programName))
                   .arg(RefusedDepth));

    qInstallMessageHandler(passOn);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(OrNull(message.file), message.line,
                                         OrNull(message.function), OrNull(message.category));
        passOn(message.type, context, message.text);
    }
}
