#include "FrameEstimate.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// Window managers answer within a few milliseconds; one that is slower costs the frame only.
constexpr auto AnswerTimeout = std::chrono::milliseconds(200);
constexpr auto PollInterval = std::chrono::milliseconds(1);

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

class X11Frame
{
public:
    explicit X11Frame(xcb_connection_t *connection) : connection_(connection) {}

    // The window manager's estimate in device pixels, or none. Only a window manager that
    // offers estimates gets the window made before it is shown.
    QMargins Request(QWidget &window)
    {
        const auto [request, extents, supported] =
            Atoms({"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"});
        if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || supported == XCB_ATOM_NONE)
            return {};
        const xcb_window_t root = RootSupporting(supported, request);
        if (root == XCB_WINDOW_NONE)
            return {};
        const auto id = static_cast<xcb_window_t>(window.winId());

        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = request;
        xcb_send_event(connection_, false, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection_);

        // Qt's event thread reads this connection's events, so the answer is polled for.
        const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
        for (;;) {
            Reply<xcb_get_property_reply_t> reply = Property(id, extents, XCB_ATOM_CARDINAL);
            if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
                // Left, right, top, bottom.
                const auto *value =
                    static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
                return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
            }
            if (std::chrono::steady_clock::now() >= deadline)
                return {};
            std::this_thread::sleep_for(PollInterval);
        }
    }

private:
    // The root window whose window manager lists `feature` among the `supported` ones, if any.
    xcb_window_t RootSupporting(xcb_atom_t supported, xcb_atom_t feature)
    {
        for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)); screen.rem;
             xcb_screen_next(&screen)) {
            Reply<xcb_get_property_reply_t> reply =
                Property(screen.data->root, supported, XCB_ATOM_ATOM);
            if (!reply || reply->format != 32)
                continue;
            const auto *atoms =
                static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
            const int count = xcb_get_property_value_length(reply.get()) / 4;
            if (std::find(atoms, atoms + count, feature) != atoms + count)
                return screen.data->root;
        }
        return XCB_WINDOW_NONE;
    }

    // The atoms of existing names, none for the others: without a window manager a name need not
    // exist, and asking with an unknown atom is an X error. All are asked before the first answer
    // is awaited, which costs one round trip to the server instead of one for each.
    template <std::size_t N> std::array<xcb_atom_t, N> Atoms(const char *const (&names)[N])
    {
        std::array<xcb_intern_atom_cookie_t, N> cookies;
        for (std::size_t i = 0; i < N; ++i)
            cookies[i] = xcb_intern_atom(connection_, 1, std::strlen(names[i]), names[i]);
        std::array<xcb_atom_t, N> atoms;
        for (std::size_t i = 0; i < N; ++i) {
            const Reply<xcb_intern_atom_reply_t> reply(
                xcb_intern_atom_reply(connection_, cookies[i], nullptr), &std::free);
            atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        return atoms;
    }

    Reply<xcb_get_property_reply_t> Property(xcb_window_t window, xcb_atom_t property,
                                             xcb_atom_t type)
    {
        return Reply<xcb_get_property_reply_t>(
            xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024),
                nullptr),
            &std::free);
    }

    xcb_connection_t *connection_;
};

int DeviceIndependent(int pixels, qreal ratio)
{
    return int(std::ceil(pixels / ratio));
}

} // namespace

QMargins EstimateFrame(QWidget &window)
{
    // Qt's offscreen platform offers the X11 interface too, without a connection (Qt 6.4.2).
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const QMargins frame = X11Frame(connection).Request(window);
    const qreal ratio = window.devicePixelRatioF();
    return QMargins(DeviceIndependent(frame.left(), ratio), DeviceIndependent(frame.top(), ratio),
                    DeviceIndependent(frame.right(), ratio),
                    DeviceIndependent(frame.bottom(), ratio));
}
