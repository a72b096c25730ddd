// OpeningEffect: the outlines' geometry, and their drawing as thin windows that the X server puts
// up and takes away on its own clock.
#include "platform/openingeffect.h"

#include <xcb/sync.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>  // xcb_poll_for_reply

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace plendor {

namespace {

// A reply (or event) of libxcb, which the caller frees.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Closes a connection of libxcb.
struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// Puts up one outline: four one-pixel windows, each showing the dotted pattern as its background,
// so the X server draws them itself as soon as they are mapped and repaints what they uncover.
// Returns the windows.
std::vector<xcb_window_t> putUpOutline(xcb_connection_t* c, const xcb_screen_t& screen,
                                       xcb_pixmap_t dots, const QRect& r) {
    const std::array<QRect, 4> sides = {QRect(r.left(), r.top(), r.width(), 1),
                                        QRect(r.left(), r.bottom(), r.width(), 1),
                                        QRect(r.left(), r.top() + 1, 1, r.height() - 2),
                                        QRect(r.right(), r.top() + 1, 1, r.height() - 2)};
    const uint32_t values[] = {dots, 1};  // background pixmap, override redirect
    std::vector<xcb_window_t> windows;
    for (const QRect& side : sides) {
        if (side.isEmpty()) {
            continue;
        }
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen.root, int16_t(side.x()),
                          int16_t(side.y()), uint16_t(side.width()), uint16_t(side.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                          XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, w);
        windows.push_back(w);
    }
    return windows;
}

// A 2 by 2 tile of black and white pixels: along a one-pixel line it reads as dots on any
// background.
xcb_pixmap_t makeDots(xcb_connection_t* c, const xcb_screen_t& screen) {
    const xcb_pixmap_t dots = xcb_generate_id(c);
    xcb_create_pixmap(c, screen.root_depth, dots, screen.root, 2, 2);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t black = screen.black_pixel, white = screen.white_pixel;
    xcb_create_gc(c, gc, dots, XCB_GC_FOREGROUND, &black);
    const xcb_rectangle_t all = {0, 0, 2, 2};
    xcb_poly_fill_rectangle(c, dots, gc, 1, &all);
    xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &white);
    const xcb_point_t diagonal[] = {{0, 0}, {1, 1}};
    xcb_poly_point(c, XCB_COORD_MODE_ORIGIN, dots, gc, 2, diagonal);
    xcb_free_gc(c, gc);
    return dots;
}

// The connection's X screen that holds the window; nullptr where the server does not know the
// window, as when the connection reached another display than the window's.
const xcb_screen_t* screenOf(xcb_connection_t* c, xcb_window_t window) {
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); tree && it.rem;
         xcb_screen_next(&it)) {
        if (it.data->root == tree->root) {
            return it.data;
        }
    }
    return nullptr;
}

// The SYNC extension's system counter that holds the server's time in milliseconds. Each entry
// of the list is the counter (4 bytes), its resolution (8), the name's length (2) and the name,
// padded to 4 bytes; it is read here byte by byte, since libxcb looks for the name two bytes too
// far on.
std::optional<xcb_sync_counter_t> serverTimeCounter(
    const xcb_sync_list_system_counters_reply_t& list) {
    static constexpr char kName[] = "SERVERTIME";
    const auto* entry = reinterpret_cast<const uint8_t*>(&list + 1);
    // The reply's header is followed by its length in four-byte units.
    const auto* end =
        reinterpret_cast<const uint8_t*>(&list) + sizeof list + 4 * size_t(list.length);
    for (uint32_t i = 0; i < list.counters_len && entry + 14 <= end; ++i) {
        uint32_t counter = 0;
        uint16_t length = 0;
        std::memcpy(&counter, entry, 4);
        std::memcpy(&length, entry + 12, 2);
        if (length == sizeof kName - 1 && entry + 14 + length <= end &&
            std::memcmp(entry + 14, kName, length) == 0) {
            return counter;
        }
        entry += (14 + length + 3) / 4 * 4;
    }
    return std::nullopt;
}

// The server's clock: its counter and the time on it now.
struct ServerClock {
    xcb_sync_counter_t counter = 0;
    int64_t now = 0;
};

std::optional<ServerClock> serverClock(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* sync = xcb_get_extension_data(c, &xcb_sync_id);
    if (!sync || !sync->present) {
        return std::nullopt;
    }
    const auto initialize = xcb_sync_initialize(c, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION);
    const auto counters = xcb_sync_list_system_counters(c);
    std::free(xcb_sync_initialize_reply(c, initialize, nullptr));
    const Reply<xcb_sync_list_system_counters_reply_t> list(
        xcb_sync_list_system_counters_reply(c, counters, nullptr));
    const std::optional<xcb_sync_counter_t> counter =
        list ? serverTimeCounter(*list) : std::nullopt;
    if (!counter) {
        return std::nullopt;
    }
    const Reply<xcb_sync_query_counter_reply_t> value(
        xcb_sync_query_counter_reply(c, xcb_sync_query_counter(c, *counter), nullptr));
    if (!value) {
        return std::nullopt;
    }
    return ServerClock{*counter, int64_t(uint64_t(uint32_t(value->counter_value.hi)) << 32 |
                                         value->counter_value.lo)};
}

// Holds back the requests that follow on the connection until the clock reads at least the time.
// The threshold out of reach keeps the server from telling the client when it lets them go.
void holdUntil(xcb_connection_t* c, const ServerClock& clock, int64_t time) {
    xcb_sync_waitcondition_t condition{};
    condition.trigger.counter = clock.counter;
    condition.trigger.wait_type = XCB_SYNC_VALUETYPE_ABSOLUTE;
    condition.trigger.wait_value = {int32_t(time >> 32), uint32_t(time)};
    condition.trigger.test_type = XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON;
    condition.event_threshold = {INT32_MAX, UINT32_MAX};
    xcb_sync_await(c, 1, &condition);
}

QRect toNative(const QRect& r, qreal ratio) {
    return {QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
            QSize(qRound(r.width() * ratio), qRound(r.height() * ratio))};
}

}  // namespace

// The X11 side of a running effect: a connection of its own to the display. Every beat is sent on
// it at the start and held back by the server until its time, so nothing of the program's on
// Qt's connection waits behind it; the reply to the request after the last beat ends the effect.
// Closing the connection takes away whatever of the effect is still on the screen: the server
// destroys a closed connection's windows at once, even while it holds back its requests.
class OpeningEffect::Display {
public:
    // Connects to the display that DISPLAY names, as Qt does unless told another on the command
    // line, and reads the server's clock; nullptr where that display does not hold the window
    // (which must be on the server already) or has no clock to hold requests back to.
    static std::unique_ptr<Display> open(xcb_window_t window) {
        std::unique_ptr<Display> d(new Display(xcb_connect(nullptr, nullptr)));
        xcb_connection_t* c = d->c_.get();
        d->screen_ = xcb_connection_has_error(c) ? nullptr : screenOf(c, window);
        const std::optional<ServerClock> clock = d->screen_ ? serverClock(c) : std::nullopt;
        // Servers count the clock in 32 bits; an effect that would see it wrap is not played.
        if (!clock || uint32_t(clock->now) > UINT32_MAX - kDuration) {
            return nullptr;
        }
        d->clock_ = *clock;
        return d;
    }

    // Sends every beat: the first pass puts up one outline a beat, the second takes them away in
    // the order they came. Each beat has its fixed time from the start, so a late beat is
    // followed at once by the next one that is due. Then asks for the reply that comes once the
    // server has taken the last outline away.
    void play(const std::vector<QRect>& outlines) {
        xcb_connection_t* c = c_.get();
        const xcb_pixmap_t dots = makeDots(c, *screen_);
        int beat = 0;
        const auto nextBeat = [&] {
            holdUntil(c, clock_, clock_.now + int64_t(kDuration) * ++beat / (2 * kSteps));
        };
        std::vector<std::vector<xcb_window_t>> shown;
        for (const QRect& outline : outlines) {
            nextBeat();
            shown.push_back(putUpOutline(c, *screen_, dots, outline));
        }
        xcb_free_pixmap(c, dots);  // the windows keep their tile
        for (const std::vector<xcb_window_t>& windows : shown) {
            nextBeat();
            for (xcb_window_t w : windows) {
                xcb_destroy_window(c, w);
            }
        }
        end_ = xcb_get_input_focus(c).sequence;
        xcb_flush(c);
        replies_ =
            std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    }
    const QSocketNotifier& replies() const { return *replies_; }

    // Reads what the server sent: true once the last reply is in, or the connection is gone.
    bool finished() {
        xcb_connection_t* c = c_.get();
        void* reply = nullptr;
        const bool finished =
            xcb_poll_for_reply(c, end_, &reply, nullptr) || xcb_connection_has_error(c);
        std::free(reply);
        // The errors of the effect's requests, if any, come as events; nothing else is asked for.
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            std::free(event);
        }
        return finished;
    }

private:
    explicit Display(xcb_connection_t* c) : c_(c) {}

    std::unique_ptr<xcb_connection_t, Disconnect> c_;
    const xcb_screen_t* screen_ = nullptr;
    ServerClock clock_;
    unsigned int end_ = 0;
    std::unique_ptr<QSocketNotifier> replies_;  // goes before the connection it watches
};

OpeningEffect::OpeningEffect(QObject* parent) : QObject(parent) {}

OpeningEffect::~OpeningEffect() = default;

std::vector<QRect> OpeningEffect::Outlines(QPoint from, const QRect& to) {
    std::vector<QRect> outlines;
    outlines.reserve(kSteps);
    const int right = to.left() + to.width(), bottom = to.top() + to.height();
    for (int k = 1; k <= kSteps; ++k) {
        const auto toward = [k](int start, int end) { return start + (end - start) * k / kSteps; };
        const int l = toward(from.x(), to.left()), t = toward(from.y(), to.top());
        outlines.push_back(QRect(l, t, toward(from.x(), right) - l, toward(from.y(), bottom) - t));
    }
    return outlines;
}

bool OpeningEffect::Start(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* qt = x11 ? x11->connection() : nullptr;
    if (!qt || running() || window.isMinimized()) {
        return false;
    }
    const auto native = xcb_window_t(window.winId());
    // A round trip on Qt's connection: the server has made the window by its reply.
    std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    std::unique_ptr<Display> display = Display::open(native);
    if (!display) {
        return false;
    }
    const QRect target = window.isMaximized() && window.screen()
                             ? window.screen()->availableGeometry()
                             : window.geometry();
    const qreal ratio = window.devicePixelRatioF();
    std::vector<QRect> outlines;
    for (const QRect& r : Outlines(QCursor::pos(), target)) {
        outlines.push_back(toNative(r, ratio));
    }
    display_ = std::move(display);
    emit started();
    display_->play(outlines);
    connect(&display_->replies(), &QSocketNotifier::activated, this,
            &OpeningEffect::serverAnswered);
    return true;
}

// The server sent something: the reply that ends the effect, once every outline is gone from the
// screen, or news that the connection is lost.
void OpeningEffect::serverAnswered() {
    if (display_->finished()) {
        display_.reset();
        emit finished();
    }
}

}  // namespace plendor
