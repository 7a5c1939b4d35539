#include "CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <string_view>

namespace {

constexpr int WriteError = 1;
constexpr int UsageError = 2;

constexpr std::string_view Usage = R"(Usage: squares [OPTION]...
Shows a table of whole numbers x and their squares y = x² in a window.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt's own options are taken as well, among them -platform NAME, -style NAME,
-reverse, -display DISPLAY and -qwindowgeometry GEOMETRY.
See squares(1) for the keys and the environment.
)";

struct QtOption
{
    std::string_view name; // without its leading dash
    bool takesValue;
};

// What the application object of Qt 6.4.2 takes out of the command line for itself, written
// with one leading dash or two: the options of QApplication and QGuiApplication, and those of
// the X11 platform (tried one by one: a QCommandLineParser run before the application object
// would read "-platform" as the short options p, l, a, ...).
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"qdevel", false},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

// These three also take their value after "=" in the same argument.
constexpr std::string_view QtOptionsWithJoinedValue[] = {"style", "stylesheet", "qmljsdebugger"};

// The option `argument` names, without its dashes: "-style=x" and "--style" name "style".
std::string_view OptionName(std::string_view argument)
{
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::string_view::size_type equals = argument.find('=');
    if (equals == std::string_view::npos)
        return argument;
    const std::string_view name = argument.substr(0, equals);
    const bool joins =
        std::ranges::find(QtOptionsWithJoinedValue, name) != std::end(QtOptionsWithJoinedValue);
    return joins ? name : argument;
}

const QtOption *FindQtOption(std::string_view argument)
{
    if (!argument.starts_with('-') || argument.starts_with("---"))
        return nullptr;
    const std::string_view name = OptionName(argument);
    const auto *option = std::ranges::find(QtOptions, name, &QtOption::name);
    return option != std::end(QtOptions) ? option : nullptr;
}

// Writes `text` on `out` and returns the status to end with: a text that could not be written
// (standard output on a full disk, a closed pipe) is an error, told on `err`.
int Answer(std::ostream &out, std::ostream &err, std::string_view text)
{
    errno = 0;
    out << text << std::flush;
    if (out)
        return 0;
    err << "squares: write error";
    if (errno != 0)
        err << ": " << std::strerror(errno);
    err << '\n';
    return WriteError;
}

int Refuse(std::ostream &err, std::string_view what, std::string_view argument)
{
    err << "squares: " << what << " '" << argument << "'\n"
        << "Try 'squares --help' for more information.\n";
    return UsageError;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, const char *const *argv, std::ostream &out,
                                     std::ostream &err)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help")
            return Answer(out, err, Usage);
        if (argument == "-v" || argument == "--version")
            return Answer(out, err, "squares " SQUARES_VERSION "\n");
        if (const QtOption *option = FindQtOption(argument)) {
            // Qt takes the next argument as the value, whatever it looks like.
            if (option->takesValue && argument.find('=') == std::string_view::npos)
                ++i;
            continue;
        }
        return Refuse(err, argument.starts_with('-') ? "unknown option" : "unexpected argument",
                      argument);
    }
    return std::nullopt;
}
