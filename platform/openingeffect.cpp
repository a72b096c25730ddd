// OpeningEffect: the outlines' geometry and their drawing as thin windows on the X11 display.
#include "platform/openingeffect.h"

#include <xcb/xcb.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace plendor {

namespace {

// One outline: four one-pixel windows, each showing the dotted pattern as its background, so
// the X server draws them itself as soon as they are mapped and repaints what they uncover.
class OutlineWindows {
public:
    OutlineWindows(xcb_connection_t* c, const xcb_screen_t& screen, xcb_pixmap_t dots,
                   const QRect& r)
        : c_(c) {
        const std::array<QRect, 4> sides = {QRect(r.left(), r.top(), r.width(), 1),
                                            QRect(r.left(), r.bottom(), r.width(), 1),
                                            QRect(r.left(), r.top() + 1, 1, r.height() - 2),
                                            QRect(r.right(), r.top() + 1, 1, r.height() - 2)};
        const uint32_t values[] = {dots, 1};  // background pixmap, override redirect
        for (const QRect& side : sides) {
            if (side.isEmpty()) {
                continue;
            }
            const xcb_window_t w = xcb_generate_id(c_);
            xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, screen.root, int16_t(side.x()),
                              int16_t(side.y()), uint16_t(side.width()), uint16_t(side.height()), 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                              XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
            xcb_map_window(c_, w);
            windows_.push_back(w);
        }
    }
    ~OutlineWindows() {
        for (xcb_window_t w : windows_) {
            xcb_destroy_window(c_, w);
        }
    }
    OutlineWindows(const OutlineWindows&) = delete;
    OutlineWindows& operator=(const OutlineWindows&) = delete;

private:
    xcb_connection_t* c_;
    std::vector<xcb_window_t> windows_;
};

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

// The X screen that holds the window.
const xcb_screen_t* screenOf(xcb_connection_t* c, xcb_window_t window) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree) {
        return nullptr;
    }
    const xcb_window_t root = tree->root;
    std::free(tree);
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
        if (it.data->root == root) {
            return it.data;
        }
    }
    return nullptr;
}

QRect toNative(const QRect& r, qreal ratio) {
    return {QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
            QSize(qRound(r.width() * ratio), qRound(r.height() * ratio))};
}

}  // namespace

// The X11 side of a running effect: the connection, the dotted tile and the outlines on show.
struct OpeningEffect::Display {
    Display(xcb_connection_t* connection, const xcb_screen_t& s)
        : c(connection), screen(s), dots(makeDots(c, s)) {}
    ~Display() {
        shown.clear();
        xcb_free_pixmap(c, dots);
        xcb_flush(c);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_connection_t* c;
    const xcb_screen_t& screen;
    xcb_pixmap_t dots;
    std::vector<std::unique_ptr<OutlineWindows>> shown;
};

OpeningEffect::OpeningEffect(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &OpeningEffect::beat);
}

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
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || running() || window.isMinimized()) {
        return false;
    }
    const xcb_screen_t* screen = screenOf(c, xcb_window_t(window.winId()));
    if (!screen) {
        return false;
    }
    const QRect target = window.isMaximized() && window.screen()
                             ? window.screen()->availableGeometry()
                             : window.geometry();
    const qreal ratio = window.devicePixelRatioF();
    outlines_.clear();
    for (const QRect& r : Outlines(QCursor::pos(), target)) {
        outlines_.push_back(toNative(r, ratio));
    }
    display_ = std::make_unique<Display>(c, *screen);
    start_ = std::chrono::steady_clock::now();
    beat_ = 0;
    emit started();
    scheduleNextBeat();
    return true;
}

// Each beat has its fixed time from the start; a late beat is followed at once by the next one
// that is due.
void OpeningEffect::scheduleNextBeat() {
    const auto due = start_ + std::chrono::milliseconds(kDuration) * (beat_ + 1) / (2 * kSteps);
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
    timer_.start(std::max(wait, std::chrono::milliseconds(0)));
}

// The first pass puts up one outline a beat, the second takes them away in the order they came.
void OpeningEffect::beat() {
    Display& d = *display_;
    if (beat_ < kSteps) {
        d.shown.push_back(
            std::make_unique<OutlineWindows>(d.c, d.screen, d.dots, outlines_[beat_]));
    } else {
        d.shown[beat_ - kSteps].reset();
    }
    xcb_flush(d.c);
    if (++beat_ < 2 * kSteps) {
        scheduleNextBeat();
        return;
    }
    xcb_connection_t* c = d.c;
    display_.reset();
    // Waits until the server has taken every window away, before the window appears.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    emit finished();
}

}  // namespace plendor
