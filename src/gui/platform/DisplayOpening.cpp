#include "DisplayOpening.h"

#include <QByteArrayList>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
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
// The X display that the command line names (-display :1), which Qt opens instead of DISPLAY.
QByteArray askedDisplay;

QByteArray DisplayNames()
{
    QByteArrayList names;
    if (!askedDisplay.isNull())
        names.append("-display " + askedDisplay);
    else if (const QByteArray x11 = qgetenv("DISPLAY"); !x11.isEmpty())
        names.append("DISPLAY=" + x11);
    if (const QByteArray wayland = qgetenv("WAYLAND_DISPLAY"); !wayland.isEmpty())
        names.append("WAYLAND_DISPLAY=" + wayland);
    if (names.isEmpty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return names.join(", ");
}

// Ends the program with the one line that says why, and `advice` as a second line if any.
[[noreturn]] void Refuse(const QString &reason, const QString &advice = QString())
{
    QByteArray line = programName + ": cannot open a display (" + DisplayNames() +
                      "): " + reason.toLocal8Bit() + '\n';
    if (!advice.isEmpty())
        line += advice.toLocal8Bit() + '\n';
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

// When the platform asked for is not there at all, the line of Qt's fatal message `text` that
// lists those that are (Qt 6.4.2 says so in a warning of the category "qt.qpa.plugin", then
// lists them in the fatal message); nothing when a platform was found but could not start.
QString AvailablePlatforms(const QString &text)
{
    const bool notFound = std::any_of(held.begin(), held.end(), [](const HeldMessage &message) {
        return message.category == "qt.qpa.plugin" &&
               message.text.startsWith(QLatin1String("Could not find the Qt platform plugin"));
    });
    if (!notFound)
        return QString();
    const QStringList lines = text.split(u'\n');
    const auto list = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
        return line.startsWith(QLatin1String("Available platform plugins are:"));
    });
    return list != lines.end() ? list->trimmed() : QString();
}

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg)
        Refuse(Reason(), AvailablePlatforms(text));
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
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-display") == 0 || qstrcmp(argv[i], "--display") == 0)
            askedDisplay = argv[i + 1];
    }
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
