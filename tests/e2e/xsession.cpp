// XSession: the X display under test, seen and driven from outside (xdotool, Xlib).
#include "tests/e2e/xsession.h"

#include <QProcess>
#include <QRegularExpression>
#include <thread>

// Last, because Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace plendor::e2e {

namespace {

// screenshot() keeps only this many of the newest pictures in recent_; when a fifth one is pushed,
// the oldest is erased.
constexpr size_t kKeptScreenshots = 4;

// Xlib's default handler ends the process on any error; a failed read is reported by its result.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// Formats a coordinate as the decimal text that xdotool takes as an argument.
QString point(int v) {
    return QString::number(v);
}

}  // namespace

// Each failed check ends the current case by throwing, so the message should say both what was
// expected and what was seen.
void check(bool condition, const QString& message) {
    if (!condition) {
        throw Failure(message.toStdString());
    }
}

// The timeout applies once to the start and again to the finish, so one call can take up to twice
// timeoutMs. A nonzero exit code or a crash is also a failure, and its message carries the tool's
// standard error.
QString runTool(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        throw Failure((program + " could not be started").toStdString());
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits again after kill() so the process has really ended before the Failure leaves this
        // function.
        process.waitForFinished();
        throw Failure((program + " " + args.join(' ') + " timed out").toStdString());
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw Failure((program + " " + args.join(' ') +
                       " failed: " + QString::fromLocal8Bit(process.readAllStandardError()))
                          .toStdString());
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The predicate is tried before the deadline is looked at, so even a zero timeout gets one try.
// The last sleep can run past the deadline by up to one interval.
bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (predicate()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        sleepFor(interval);
    }
}

void sleepFor(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

std::vector<XWindow> XSession::visibleWindows() const {
    // One call lists every mapped window: its id, name and geometry, one window after another.
    QProcess process;
    // An empty name pattern matches every window, and "%@" hands all the windows found to both
    // later commands.
    process.start("xdotool", {"search", "--onlyvisible", "--name", "", "getwindowname", "%@",
                              "getwindowgeometry", "--shell", "%@"});
    // Unlike runTool, neither the exit status nor a timeout is checked here. A search that fails
    // or finds nothing yields an empty list instead of a Failure.
    process.waitForFinished(15000);
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
    // getwindowname prints every name first, then the geometry blocks follow in the same order.
    std::vector<XWindow> windows;
    QStringList names;
    XWindow current;
    static const QRegularExpression field("^(WINDOW|X|Y|WIDTH|HEIGHT)=(-?\\d+)$");
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = field.match(line);
        if (!m.hasMatch()) {
            // Names are gathered only before the first geometry block. After that, SCREEN= lines
            // and the trailing empty line of the output are skipped.
            if (windows.empty() && current.id.isEmpty() && !line.startsWith("SCREEN=")) {
                names << line;
            }
            continue;
        }
        const QString key = m.captured(1);
        const int value = m.captured(2).toInt();
        // Each WINDOW= line closes the block before it, and the last block is pushed after the
        // loop.
        if (key == "WINDOW") {
            if (!current.id.isEmpty()) {
                windows.push_back(current);
            }
            current = XWindow{m.captured(2), {}, {}};
        } else if (key == "X") {
            // moveLeft keeps the width and setWidth keeps the left edge, so the order of the X, Y,
            // WIDTH and HEIGHT lines does not change the result.
            current.rect.moveLeft(value);
        } else if (key == "Y") {
            current.rect.moveTop(value);
        } else if (key == "WIDTH") {
            current.rect.setWidth(value);
        } else {
            current.rect.setHeight(value);
        }
    }
    if (!current.id.isEmpty()) {
        windows.push_back(current);
    }
    // Names are paired with windows by position. If there are fewer names than windows, the extra
    // windows keep an empty name.
    for (size_t i = 0; i < windows.size() && i < static_cast<size_t>(names.size()); ++i) {
        windows[i].name = names[static_cast<int>(i)];
    }
    return windows;
}

std::optional<XWindow> XSession::findWindow(
    const std::function<bool(const XWindow&)>& match) const {
    // Every lookup runs xdotool afresh and returns the first match in its listing order.
    for (const XWindow& w : visibleWindows()) {
        if (match(w)) {
            return w;
        }
    }
    return std::nullopt;
}

std::optional<XWindow> XSession::windowOfSize(int width, int height) const {
    return findWindow(
        [&](const XWindow& w) { return w.rect.width() == width && w.rect.height() == height; });
}

std::optional<XWindow> XSession::windowNamed(const QString& name) const {
    return findWindow([&](const XWindow& w) { return w.name == name; });
}

QSize XSession::screenSize() const {
    // The tool prints the width and height separated by a space, and trimmed() drops the newline
    // after the height.
    const QStringList wh = runTool("xdotool", {"getdisplaygeometry"}).split(' ');
    check(wh.size() == 2, "xdotool getdisplaygeometry gave no size");
    return {wh[0].trimmed().toInt(), wh[1].trimmed().toInt()};
}

QImage XSession::screenshot() {
    // Image files written by a tool take seconds each on a loaded machine; a direct read of the
    // root window takes milliseconds.
    if (!display_) {
        // The handler is installed for the whole process before the display is first opened. After
        // that, failed Xlib calls show up only through their return values, which check() tests.
        XSetErrorHandler(ignoreXError);
        // The connection stays open for later screenshots and is closed by XCloseDisplay when the
        // last owner lets go of it.
        display_.reset(XOpenDisplay(nullptr), XCloseDisplay);
        check(display_ != nullptr, "the X display cannot be opened for screenshots");
    }
    Display* d = display_.get();
    XWindowAttributes root;
    check(XGetWindowAttributes(d, DefaultRootWindow(d), &root) != 0,
          "the screen's size cannot be read");
    XImage* image =
        XGetImage(d, DefaultRootWindow(d), 0, 0, root.width, root.height, AllPlanes, ZPixmap);
    check(image != nullptr, "the screen could not be read");
    // Only this pixel layout matches QImage::Format_RGB32 byte for byte. Any other layout leaves
    // shot null, and the check below throws.
    const bool rgb32 = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 &&
                       image->green_mask == 0xff00 && image->blue_mask == 0xff &&
                       image->byte_order == LSBFirst;
    QImage shot;
    if (rgb32) {
        // copy() is needed because the wrapping QImage does not own image->data, and XDestroyImage
        // frees that buffer on the next line.
        shot = QImage(reinterpret_cast<const uchar*>(image->data), image->width, image->height,
                      image->bytes_per_line, QImage::Format_RGB32)
                   .copy();
    }
    XDestroyImage(image);
    check(!shot.isNull(), "the screen's pixels are not 32-bit RGB (the server needs depth 24)");
    recent_.push_back(shot);
    if (recent_.size() > kKeptScreenshots) {
        recent_.erase(recent_.begin());
    }
    return shot;
}

void XSession::moveTo(QPoint p) const {
    runTool("xdotool", {"mousemove", point(p.x()), point(p.y())});
}

void XSession::press(QPoint p) const {
    // press and release are used as a pair to drag, with moveTo in between; the button stays down
    // until the release.
    runTool("xdotool", {"mousemove", point(p.x()), point(p.y()), "mousedown", "1"});
}

void XSession::release(QPoint p) const {
    runTool("xdotool", {"mousemove", point(p.x()), point(p.y()), "mouseup", "1"});
}

void XSession::click(QPoint p) const {
    runTool("xdotool", {"mousemove", point(p.x()), point(p.y()), "click", "1"});
}

void XSession::key(const XWindow& window, const QString& keyName) const {
    // "--sync" waits until the window really has the focus, so the key is not sent to whatever
    // window had it before.
    runTool("xdotool", {"windowfocus", "--sync", window.id, "key", keyName});
}

void XSession::keys(const XWindow& window, const QStringList& keyNames) const {
    if (!keyNames.isEmpty()) {
        // With no key names, no tool is run at all.
        runTool("xdotool", QStringList{"windowfocus", "--sync", window.id, "key"} + keyNames);
    }
}

void XSession::type(const XWindow& window, const QString& text) const {
    // Waits 30 ms between typed characters.
    runTool("xdotool", {"windowfocus", "--sync", window.id, "type", "--delay", "30", text});
}

void XSession::moveWindow(const XWindow& window, QPoint topLeft) const {
    // "--sync" returns only once the window has moved, so geometry read afterwards is the new one.
    runTool("xdotool", {"windowmove", "--sync", window.id, point(topLeft.x()), point(topLeft.y())});
}

}  // namespace plendor::e2e
