// Measures how long a program takes from its start until its window "Form1" is mapped and until
// its first pixels are on the screen (the first damage to the mapped window), and how much
// memory it holds once idle, alternating two programs in one run so that both see the same
// machine; the order within each pair is drawn at random, so that no periodic load falls on one
// of them only. Runs on the X display named by DISPLAY, which needs the DAMAGE extension; prints
// medians, the ratio of the first program to the second, and for each of the two times the
// median difference within a pair with a 95 % interval that assumes nothing about how the times
// are spread: when it holds 0, the two programs cannot be told apart.
//
// Usage: startup_measure RUNS OURS BASELINE

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

const std::string WindowTitle = "Form1";
constexpr auto IdleDelay = std::chrono::seconds(1);
constexpr auto MapTimeout = std::chrono::seconds(30);
// The resident memory hardly varies from run to run; a few idle runs give its median.
constexpr int MemoryRuns = 5;

struct Shown
{
    Clock::time_point mapped;
    Clock::time_point painted;
};

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

class Display
{
public:
    Display() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot connect to the X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            throw std::runtime_error("the X display has no DAMAGE extension");
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension answers nothing until its version has been asked.
        std::free(xcb_damage_query_version_reply(connection_,
                                                 xcb_damage_query_version(connection_,
                                                                          XCB_DAMAGE_MAJOR_VERSION,
                                                                          XCB_DAMAGE_MINOR_VERSION),
                                                 nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = Atom("_NET_WM_NAME");
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Waits for a top-level window with the title to be mapped and then drawn into; returns
    // when each was seen, or throws when the program ends or the timeout passes first.
    Shown WaitForShownWindow(pid_t program, Clock::time_point started)
    {
        xcb_window_t mappedWindow = XCB_WINDOW_NONE;
        Shown shown;
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                const Clock::time_point seen = Clock::now();
                const std::uint8_t type = event->response_type & ~0x80;
                if (type == XCB_CREATE_NOTIFY) {
                    // Watched from its creation, so that no drawing can come before the watch.
                    const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                    if (created->parent == root_)
                        xcb_damage_create(connection_, xcb_generate_id(connection_),
                                          created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                } else if (type == XCB_MAP_NOTIFY && mappedWindow == XCB_WINDOW_NONE) {
                    const xcb_window_t window =
                        reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                    if (Title(window) == WindowTitle) {
                        mappedWindow = window;
                        shown.mapped = seen;
                    }
                } else if (type == damageNotify_ && mappedWindow != XCB_WINDOW_NONE &&
                           reinterpret_cast<xcb_damage_notify_event_t *>(event)->drawable ==
                               mappedWindow) {
                    std::free(event);
                    shown.painted = seen;
                    return shown;
                }
                std::free(event);
            }
            xcb_flush(connection_);
            if (xcb_connection_has_error(connection_))
                throw std::runtime_error("the X connection broke");
            if (waitpid(program, nullptr, WNOHANG) == program)
                throw std::runtime_error("the program ended before its window was drawn");
            if (Clock::now() - started > MapTimeout)
                throw std::runtime_error("no window was mapped and drawn in time");
            // Sleeps until an event arrives; the timeout only notices a program that died.
            pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&descriptor, 1, 100);
        }
    }

private:
    xcb_atom_t Atom(const char *name)
    {
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::string Property(xcb_window_t window, xcb_atom_t property)
    {
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr),
            &std::free);
        if (!reply)
            return {};
        return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    }

    std::string Title(xcb_window_t window)
    {
        const std::string title = Property(window, netWmName_);
        return title.empty() ? Property(window, XCB_ATOM_WM_NAME) : title;
    }

    xcb_connection_t *connection_;
    xcb_window_t root_;
    xcb_atom_t netWmName_;
    std::uint8_t damageNotify_;
};

long ResidentKiB(pid_t program)
{
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    throw std::runtime_error("no VmRSS for the program");
}

void Stop(pid_t program)
{
    kill(program, SIGTERM);
    int status = 0;
    while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
    }
}

struct Program
{
    std::string path;
    std::vector<double> mapMilliseconds;
    std::vector<double> paintMilliseconds;
    std::vector<double> residentMiB;
};

// Starts the program and stops it once its window is drawn, or, with `idle`, a second later
// when it has settled, to read its memory.
void RunOnce(Display &display, Program &program, bool idle)
{
    char *argv[] = {const_cast<char *>(program.path.c_str()), nullptr};
    pid_t pid = 0;
    const Clock::time_point started = Clock::now();
    if (posix_spawn(&pid, program.path.c_str(), nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + program.path);
    try {
        const Shown shown = display.WaitForShownWindow(pid, started);
        if (idle) {
            std::this_thread::sleep_for(IdleDelay);
            program.residentMiB.push_back(ResidentKiB(pid) / 1024.0);
        } else {
            program.mapMilliseconds.push_back(Milliseconds(shown.mapped - started).count());
            program.paintMilliseconds.push_back(Milliseconds(shown.painted - started).count());
        }
        Stop(pid);
    } catch (...) {
        Stop(pid);
        throw;
    }
}

// Runs both programs `runs` times, in pairs whose order is drawn at random.
void RunPairs(Display &display, Program &a, Program &b, int runs, bool idle)
{
    std::mt19937 random(std::random_device{}());
    std::bernoulli_distribution aFirst;
    for (int run = 0; run < runs; ++run) {
        const bool order = aFirst(random);
        RunOnce(display, order ? a : b, idle);
        RunOnce(display, order ? b : a, idle);
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

struct Interval
{
    double low;
    double high;
};

// The interval between the k-th smallest and the k-th largest of n values holds their median
// with a probability of 1 - 2 P(X < k) for X ~ Binomial(n, 1/2) (the sign test); returns the
// narrowest one that holds it with at least 95 %.
Interval MedianInterval(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // P(X = j), summed for j < k while the two tails together stay within 5 %.
    double probability = std::pow(0.5, static_cast<double>(n));
    double below = 0.0;
    std::size_t k = 0;
    while (k < n / 2 && 2.0 * (below + probability) <= 0.05) {
        below += probability;
        probability *= static_cast<double>(n - k) / static_cast<double>(k + 1);
        ++k;
    }
    // With too few values even the whole range holds the median with less than 95 %.
    const std::size_t low = k > 0 ? k - 1 : 0;
    return {values[low], values[n - 1 - low]};
}

// Prints the median difference of `ours` minus `baseline` within a pair, with its interval.
void PrintDifference(const char *what, const std::vector<double> &ours,
                     const std::vector<double> &baseline)
{
    // Both lists hold one time per pair, in the order of the pairs.
    std::vector<double> differences;
    for (std::size_t pair = 0; pair < ours.size(); ++pair)
        differences.push_back(ours[pair] - baseline[pair]);
    const Interval interval = MedianInterval(differences);
    std::printf("%-14s squares - baseline within a pair: median %+.2f ms, 95 %% interval %+.2f to "
                "%+.2f ms (%s)\n",
                what, Median(differences), interval.low, interval.high,
                interval.low <= 0.0 && interval.high >= 0.0 ? "not distinguishable"
                                                            : "distinguishable");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS OURS BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    try {
        Display display;
        Program ours{argv[2], {}, {}, {}};
        Program baseline{argv[3], {}, {}, {}};
        // One run of each first, so that both start with warm caches.
        RunPairs(display, ours, baseline, 1, false);
        for (Program *program : {&ours, &baseline}) {
            program->mapMilliseconds.clear();
            program->paintMilliseconds.clear();
        }
        RunPairs(display, ours, baseline, runs, false);
        RunPairs(display, ours, baseline, MemoryRuns, true);

        std::printf("Start-up to window mapped and to its first paint (median of %d runs each) "
                    "and resident memory once idle (median of %d runs each)\n",
                    runs, MemoryRuns);
        std::printf("%-10s %12s %12s %12s\n", "", "map (ms)", "paint (ms)", "RSS (MiB)");
        for (const Program *program : {&ours, &baseline})
            std::printf("%-10s %12.2f %12.2f %12.2f\n", program == &ours ? "squares" : "baseline",
                        Median(program->mapMilliseconds), Median(program->paintMilliseconds),
                        Median(program->residentMiB));
        std::printf("%-10s %12.3f %12.3f %12.3f\n", "ratio",
                    Median(ours.mapMilliseconds) / Median(baseline.mapMilliseconds),
                    Median(ours.paintMilliseconds) / Median(baseline.paintMilliseconds),
                    Median(ours.residentMiB) / Median(baseline.residentMiB));
        PrintDifference("To the map:", ours.mapMilliseconds, baseline.mapMilliseconds);
        PrintDifference("To the paint:", ours.paintMilliseconds, baseline.paintMilliseconds);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
