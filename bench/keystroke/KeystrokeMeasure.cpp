// Measures, end to end, what a long text costs the user: a key sent through the X server (XTest)
// until the pixels it changes are on the server, read back with GetImage; a paste of one and of
// ten megabytes until it is answered (the key after it shown, or the error box mapped); and the
// resident memory a megabyte of text adds to the idle program. Three fields are measured, each
// case (text, length, keys or paste) in a program started for it, all in one shuffled order: our
// program's x cell editor (whose key shows in the y cell, or brings the error box for a text
// that is no integer), the same with the plot window open, and count field, and a bare QLineEdit.
// Prints medians and the ratio of each of ours to the bare QLineEdit.
//
// Usage: keystroke_measure SQUARES BARE_LINE_EDIT [KEYS]

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::size_t Megabyte = 1 << 20;
constexpr auto SettleTime = std::chrono::milliseconds(300);
// The limits past which a step is recorded as taking more, so that a run ends in time even in
// a field that lays out the whole text on every change: a bare QLineEdit takes a third of a
// second for a key in a megabyte, and minutes for one in ten.
constexpr Milliseconds StartLimit = std::chrono::seconds(30);
constexpr Milliseconds PasteLimit = std::chrono::seconds(20);
constexpr Milliseconds KeyLimit = std::chrono::seconds(10);
// How long the keys of a run may take before no more are typed.
constexpr Milliseconds KeyBudget = std::chrono::seconds(20);

// X keysyms of the keys sent.
constexpr xcb_keysym_t KeyThree = '3';
constexpr xcb_keysym_t KeyA = 'a';
constexpr xcb_keysym_t KeyG = 'g';
constexpr xcb_keysym_t KeyV = 'v';
constexpr xcb_keysym_t KeyBackSpace = 0xff08;
constexpr xcb_keysym_t KeyReturn = 0xff0d;
constexpr xcb_keysym_t KeyF2 = 0xffbf;
constexpr xcb_keysym_t KeyControl = 0xffe3;

// A step that ran past its limit; the program is still busy with it, so its run ends there.
struct TooLong
{
    double limitMs;
};

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct Rect
{
    int x, y, width, height;
};

class Display
{
public:
    Display() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot connect to the X display");
        const xcb_setup_t *setup = xcb_get_setup(connection_);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        ReadKeyboardMapping(setup);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Waits for the next top-level window to be mapped, or unmapped, and returns it.
    xcb_window_t WaitForMapping(bool mapped, Milliseconds limit, Clock::time_point *seen = nullptr)
    {
        const Clock::time_point started = Clock::now();
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                const Clock::time_point now = Clock::now();
                const int type = event->response_type & ~0x80;
                xcb_window_t window = XCB_WINDOW_NONE;
                if (type == XCB_MAP_NOTIFY && mapped)
                    window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                if (type == XCB_UNMAP_NOTIFY && !mapped)
                    window = reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window;
                std::free(event);
                if (window != XCB_WINDOW_NONE) {
                    if (seen)
                        *seen = now;
                    return window;
                }
            }
            if (xcb_connection_has_error(connection_))
                throw std::runtime_error("the X connection broke");
            if (Clock::now() - started > limit)
                throw TooLong{limit.count()};
            pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&descriptor, 1, 1);
        }
    }

    // Drops the events so far, so that a later wait sees only what follows.
    void ForgetEvents()
    {
        Sync();
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // Where the window's top left corner is on the screen.
    std::pair<int, int> Origin(xcb_window_t window)
    {
        Reply<xcb_translate_coordinates_reply_t> reply(
            xcb_translate_coordinates_reply(
                connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr),
            &std::free);
        if (!reply)
            throw std::runtime_error("cannot place the window");
        return {reply->dst_x, reply->dst_y};
    }

    // The pixels of the screen in `area`.
    std::vector<uint8_t> Pixels(const Rect &area)
    {
        Reply<xcb_get_image_reply_t> reply(
            xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, area.x,
                                              area.y, area.width, area.height, ~0u),
                                nullptr),
            &std::free);
        if (!reply)
            throw std::runtime_error("cannot read the screen");
        const uint8_t *data = xcb_get_image_data(reply.get());
        return {data, data + xcb_get_image_data_length(reply.get())};
    }

    void Key(xcb_keysym_t keysym, bool press)
    {
        const auto code = keycodes_.find(keysym);
        if (code == keycodes_.end())
            throw std::runtime_error("no key for a keysym");
        xcb_test_fake_input(connection_, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code->second,
                            XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_flush(connection_);
    }

    void Type(xcb_keysym_t keysym, bool withControl = false)
    {
        if (withControl)
            Key(KeyControl, true);
        Key(keysym, true);
        Key(keysym, false);
        if (withControl)
            Key(KeyControl, false);
    }

    void Click(int x, int y)
    {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, x, y, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0,
                            0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE,
                            0, 0, 0);
        xcb_flush(connection_);
    }

private:
    // A round trip: every event the server sent before it has arrived.
    void Sync()
    {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    void ReadKeyboardMapping(const xcb_setup_t *setup)
    {
        const int first = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> reply(
            xcb_get_keyboard_mapping_reply(
                connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr),
            &std::free);
        if (!reply)
            throw std::runtime_error("cannot read the keyboard mapping");
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
        const int perCode = reply->keysyms_per_keycode;
        for (int code = 0; code < count; ++code) {
            // Only the unshifted keysym of each key: a shifted one would need Shift held.
            const xcb_keysym_t keysym = keysyms[code * perCode];
            if (keysym != 0 && !keycodes_.count(keysym))
                keycodes_[keysym] = static_cast<xcb_keycode_t>(first + code);
        }
    }

    xcb_connection_t *connection_;
    xcb_window_t root_;
    std::map<xcb_keysym_t, xcb_keycode_t> keycodes_;
};

double Elapsed(Clock::time_point from, Clock::time_point to)
{
    return Milliseconds(to - from).count();
}

long ResidentKiB(pid_t program)
{
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    throw std::runtime_error("no VmRSS for the program");
}

// The processor time the program has used, in clock ticks.
long CpuTicks(pid_t program)
{
    std::ifstream stat("/proc/" + std::to_string(program) + "/stat");
    std::string line;
    std::getline(stat, line);
    // After the command's name, in parentheses: state, then 10 fields before utime and stime.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped)
        fields >> field;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return user + system;
}

// Starts `command`; with `input`, it reads a pipe whose end is returned there, and its output
// goes nowhere.
pid_t Start(const std::vector<std::string> &command, int *input = nullptr)
{
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (input) {
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (input) {
        close(pipeEnds[0]);
        *input = pipeEnds[1];
    }
    if (failed != 0)
        throw std::runtime_error("cannot start " + command.front());
    return pid;
}

void Stop(pid_t program)
{
    kill(program, SIGTERM);
    int status = 0;
    while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
    }
}

// Owns the clipboard with a text for as long as it lives (xclip serves it, in parts for a long
// one, as any X program would).
class Clipboard
{
public:
    explicit Clipboard(const std::string &text)
    {
        int input = -1;
        pid_ = Start({"xclip", "-quiet", "-selection", "clipboard", "-i"}, &input);
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t part = write(input, text.data() + written, text.size() - written);
            if (part <= 0)
                throw std::runtime_error("cannot hand the text to xclip");
            written += static_cast<std::size_t>(part);
        }
        close(input);
        // xclip takes the selection once it has read all of its input.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ~Clipboard() { Stop(pid_); }
    Clipboard(const Clipboard &) = delete;
    Clipboard &operator=(const Clipboard &) = delete;

private:
    pid_t pid_;
};

// A field measured: the program that holds it, where to click to edit it, where its keys show.
struct Field
{
    const char *name;
    std::string program;
    // In the window's coordinates.
    int clickX, clickY;
    bool openWithF2;
    Rect shows;
    // Whether `shows` is the field itself, where a selection shows too.
    bool showsItsText;
    // A key whose text is no integer brings the error box instead of changing `shows`.
    bool boxForBadText;
    // The plot window is opened first (Ctrl+G), so that every key redraws it too.
    bool withPlot = false;
};

struct Text
{
    const char *name;
    bool valid;
    // The text of `length`, ending in what the keys are typed after: 12, so that a key shifts
    // more than the glyph beside the caret.
    std::string Of(std::size_t length) const
    {
        // Appended, not "0" + std::string: GCC 12 at -O3 warns of that, falsely, as overlapping.
        std::string text(1, valid ? '0' : 'z');
        text.append(length - 3, '0').append("12");
        return text;
    }
};

// A figure measured, or a time known only to exceed its limit.
struct Figure
{
    double value;
    bool exceeded;
};

// One program running with one of its fields in edit.
class FieldRun
{
public:
    FieldRun(Display &display, const Field &field, const Text &text)
        : display_(display), field_(field), text_(text)
    {
        display_.ForgetEvents();
        pid_ = Start({field.program});
        try {
            window_ = display_.WaitForMapping(true, StartLimit);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            idleKiB_ = ResidentKiB(pid_);
            if (field.withPlot) {
                display_.Type(KeyG, true);
                display_.WaitForMapping(true, StartLimit);
                std::this_thread::sleep_for(SettleTime);
            }
            const auto [x, y] = display_.Origin(window_);
            area_ = {x + field.shows.x, y + field.shows.y, field.shows.width, field.shows.height};
            display_.Click(x + field.clickX, y + field.clickY);
            std::this_thread::sleep_for(SettleTime);
            if (field.openWithF2)
                display_.Type(KeyF2);
            std::this_thread::sleep_for(SettleTime);
        } catch (...) {
            Stop(pid_);
            throw;
        }
    }
    ~FieldRun() { Stop(pid_); }
    FieldRun(const FieldRun &) = delete;
    FieldRun &operator=(const FieldRun &) = delete;

    bool BoxComes() const { return field_.boxForBadText && !text_.valid; }

    // Pastes the clipboard over the whole text; returns what shows once the program is done
    // with it, or at the limit for one that never is: a bare QLineEdit holding ten megabytes
    // shapes them anew on every repaint, for each blink of its caret too, and gets its keys
    // while busy.
    std::vector<uint8_t> PasteOverAll()
    {
        const std::vector<uint8_t> before = Settled(Clock::now(), KeyLimit);
        const std::vector<uint8_t> selected = SelectAll(before);
        const Clock::time_point started = Clock::now();
        display_.Type(KeyV, true);
        if (BoxComes())
            BoxTime(started, PasteLimit);
        else
            Changed({before, selected}, started, PasteLimit);
        try {
            return Settled(started, PasteLimit);
        } catch (const TooLong &) {
            return display_.Pixels(area_);
        }
    }

    // Pastes the clipboard over the whole text and types a key right after it; returns how long
    // until the paste was answered: the key shown, or the error box mapped. The key may show
    // with the paste or after it: it is the last change before the program is done.
    double PasteOverAllAndType()
    {
        const std::vector<uint8_t> before = Settled(Clock::now(), KeyLimit);
        const std::vector<uint8_t> selected = SelectAll(before);
        const Clock::time_point started = Clock::now();
        display_.Type(KeyV, true);
        if (BoxComes())
            return BoxTime(started, PasteLimit);
        display_.Type(KeyThree);
        typedLast_ = true;
        Changed({before, selected}, started, PasteLimit);
        Clock::time_point lastChange;
        Settled(started, PasteLimit, &lastChange);
        return Elapsed(started, lastChange);
    }

    // Types the key that takes back the last one, then the other, and so on, `count` times or
    // until they took `budget`, the area showing `shown` at the start; returns the time of each
    // until it showed. Each key comes once the program is done with the one before; one that
    // keeps it busy past the limit is the last.
    std::vector<double> TypeKeys(std::vector<uint8_t> shown, int count, Milliseconds budget)
    {
        std::vector<double> times;
        const Clock::time_point started = Clock::now();
        while (static_cast<int>(times.size()) < count && Clock::now() - started < budget) {
            display_.ForgetEvents();
            const Clock::time_point sent = Clock::now();
            display_.Type(typedLast_ ? KeyBackSpace : KeyThree);
            typedLast_ = !typedLast_;
            if (BoxComes()) {
                times.push_back(BoxTime(sent, KeyLimit));
            } else {
                Changed({shown}, sent, KeyLimit);
                times.push_back(Elapsed(sent, Clock::now()));
            }
            try {
                shown = Settled(Clock::now(), KeyLimit);
            } catch (const TooLong &) {
                break;
            }
        }
        return times;
    }

    double MiBAboveIdle()
    {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return (ResidentKiB(pid_) - idleKiB_) / 1024.0;
    }

private:
    // Selects the whole text; returns what shows then.
    std::vector<uint8_t> SelectAll(const std::vector<uint8_t> &before)
    {
        display_.Type(KeyA, true);
        const std::vector<uint8_t> selected =
            field_.showsItsText ? Changed({before}, Clock::now(), KeyLimit) : before;
        display_.ForgetEvents();
        return selected;
    }

    // How long from `sent` until the error box was mapped; closes it.
    double BoxTime(Clock::time_point sent, Milliseconds limit)
    {
        Clock::time_point mapped;
        display_.WaitForMapping(true, limit, &mapped);
        std::this_thread::sleep_for(SettleTime);
        display_.Type(KeyReturn);
        display_.WaitForMapping(false, KeyLimit);
        std::this_thread::sleep_for(SettleTime);
        return Elapsed(sent, mapped);
    }

    // Waits until the area differs from each of `unlike`; returns what it shows then.
    std::vector<uint8_t> Changed(const std::vector<std::vector<uint8_t>> &unlike,
                                 Clock::time_point since, Milliseconds limit)
    {
        for (;;) {
            std::vector<uint8_t> now = display_.Pixels(area_);
            if (std::none_of(unlike.begin(), unlike.end(),
                             [&now](const auto &image) { return image == now; }))
                return now;
            if (Clock::now() - since > limit)
                throw TooLong{limit.count()};
            // Leaves the X server, which draws for the program too, mostly to the program.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    // What the area shows once it has stopped changing and the program has stopped working;
    // `lastChange`, when the area last changed. Past `limit` from `since`, the wait is too long.
    std::vector<uint8_t> Settled(Clock::time_point since, Milliseconds limit,
                                 Clock::time_point *lastChange = nullptr)
    {
        std::vector<uint8_t> shown = display_.Pixels(area_);
        long ticks = CpuTicks(pid_);
        Clock::time_point still = Clock::now();
        if (lastChange)
            *lastChange = still;
        while (Clock::now() - still < SettleTime) {
            if (Clock::now() - since > limit)
                throw TooLong{limit.count()};
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            std::vector<uint8_t> now = display_.Pixels(area_);
            const long nowTicks = CpuTicks(pid_);
            if (now != shown) {
                shown = std::move(now);
                still = Clock::now();
                if (lastChange)
                    *lastChange = still;
            } else if (nowTicks != ticks) {
                still = Clock::now();
            }
            ticks = nowTicks;
        }
        return shown;
    }

    Display &display_;
    const Field &field_;
    const Text &text_;
    pid_t pid_ = 0;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    long idleKiB_ = 0;
    Rect area_{};
    // Whether the key typed last was the one that adds a character.
    bool typedLast_ = false;
};

struct Results
{
    std::map<std::string, std::vector<Figure>> keys;
    std::map<std::string, std::vector<Figure>> pastes;
    std::map<std::string, std::vector<Figure>> memory;
};

std::string Key(const Field &field, const Text &text, std::size_t megabytes)
{
    return std::string(field.name) + " " + text.name + " " + std::to_string(megabytes) + " MB";
}

// What a run measures.
enum class Measured
{
    Keys,
    Paste
};

// One program: keys typed in the text pasted into it, and the memory it takes with a megabyte;
// or a paste of the text with a key right after it. A step past its limit is the run's last.
void Measure(Display &display, const Field &field, const Text &text, std::size_t megabytes,
             Measured what, int keys, Results &results)
{
    const std::string key = Key(field, text, megabytes);
    std::vector<Figure> &figures = what == Measured::Keys ? results.keys[key] : results.pastes[key];
    bool measuring = false;
    try {
        FieldRun fieldRun(display, field, text);
        const Clipboard clipboard(text.Of(megabytes * Megabyte));
        measuring = what == Measured::Paste;
        if (what == Measured::Paste) {
            figures.push_back({fieldRun.PasteOverAllAndType(), false});
            return;
        }
        const std::vector<uint8_t> shown = fieldRun.PasteOverAll();
        measuring = true;
        for (double time : fieldRun.TypeKeys(shown, keys, KeyBudget))
            figures.push_back({time, false});
        measuring = false;
        if (megabytes == 1)
            results.memory[key].push_back({fieldRun.MiBAboveIdle(), false});
    } catch (const TooLong &tooLong) {
        if (measuring)
            figures.push_back({tooLong.limitMs, true});
    }
}

// The median, or a bound below it where values past their limit reach the middle.
Figure Median(std::vector<Figure> values)
{
    std::sort(values.begin(), values.end(), [](const Figure &a, const Figure &b) {
        return std::tie(a.exceeded, a.value) < std::tie(b.exceeded, b.value);
    });
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2)
        return values[middle];
    const Figure &low = values[middle - 1];
    const Figure &high = values[middle];
    return {(low.value + high.value) / 2.0, low.exceeded || high.exceeded};
}

std::string Format(const char *format, double value, bool more, bool less)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return (more ? "> " : less ? "< " : "") + std::string(text);
}

// Prints the median of each case and its ratio to the bare QLineEdit's; a case whose run ended
// before it shows as not reached.
void Print(const char *title, const char *unit,
           const std::map<std::string, std::vector<Figure>> &measured,
           const std::vector<Field> &fields, const std::vector<Text> &texts,
           const std::vector<std::size_t> &sizes)
{
    const auto figures = [&measured](const std::string &key) {
        const auto values = measured.find(key);
        return values == measured.end() ? std::vector<Figure>() : values->second;
    };
    const auto median = [&figures](const std::string &key) -> std::optional<Figure> {
        const std::vector<Figure> values = figures(key);
        return values.empty() ? std::nullopt : std::optional(Median(values));
    };
    std::printf("%s\n%-34s %12s %8s %6s\n", title, "", unit, "ratio", "n");
    for (std::size_t megabytes : sizes) {
        for (const Text &text : texts) {
            const std::optional<Figure> baseline = median(Key(fields.back(), text, megabytes));
            for (const Field &field : fields) {
                const std::string key = Key(field, text, megabytes);
                const std::optional<Figure> figure = median(key);
                if (!figure) {
                    std::printf("%-34s %12s %8s %6d\n", key.c_str(), "not reached", "-", 0);
                    continue;
                }
                std::string ratio = "-";
                if (baseline && !(figure->exceeded && baseline->exceeded))
                    ratio = Format("%.4f", figure->value / baseline->value, figure->exceeded,
                                   baseline->exceeded);
                std::printf("%-34s %12s %8s %6zu\n", key.c_str(),
                            Format("%.2f", figure->value, figure->exceeded, false).c_str(),
                            ratio.c_str(), figures(key).size());
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s SQUARES BARE_LINE_EDIT [KEYS]\n", argv[0]);
        return 2;
    }
    const int keys = argc == 4 ? std::atoi(argv[3]) : 10;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The grid's header row is 24 pixels high and its columns 64 wide, inside a 1 pixel frame;
    // the fields' text sits inside a 2 pixel frame, and the caret blinks at their right end.
    const std::vector<Field> fields = {
        {"x cell", argv[1], 40, 45, true, {75, 35, 60, 20}, false, true},
        {"x cell, plot open", argv[1], 40, 45, true, {75, 35, 60, 20}, false, true, true},
        {"count field", argv[1], 400, 50, false, {347, 43, 110, 15}, true, false},
        {"bare QLineEdit", argv[2], 60, 18, false, {11, 11, 110, 15}, true, false},
    };
    const std::vector<Text> texts = {{"valid", true}, {"invalid", false}};
    const std::vector<std::size_t> sizes = {1, 10};
    try {
        Display display;
        struct Run
        {
            const Field *field;
            const Text *text;
            std::size_t megabytes;
            Measured what;
        };
        std::vector<Run> runs;
        for (const Field &field : fields)
            for (const Text &text : texts)
                for (std::size_t megabytes : sizes)
                    for (Measured what : {Measured::Keys, Measured::Paste})
                        runs.push_back({&field, &text, megabytes, what});
        std::shuffle(runs.begin(), runs.end(), std::mt19937(std::random_device{}()));
        Results results;
        for (const Run &run : runs)
            Measure(display, *run.field, *run.text, run.megabytes, run.what, keys, results);

        std::printf("Up to %d keys in each text, a digit typed and taken back in turn, each "
                    "through the X server until its pixels are on it. A step past its limit (a "
                    "key %.0f s, a paste %.0f s) shows as \"> limit\" and ends its run; n counts "
                    "the figures. Ratios to the bare QLineEdit.\n",
                    keys, KeyLimit.count() / 1000, PasteLimit.count() / 1000);
        Print("Keystroke", "ms", results.keys, fields, texts, sizes);
        Print("Paste, with a key after it, until answered", "ms", results.pastes, fields, texts,
              sizes);
        Print("Resident memory above idle with 1 MB", "MiB", results.memory, fields, texts, {1});
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
