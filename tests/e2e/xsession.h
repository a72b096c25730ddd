// XSession: the X display under test, seen and driven from outside (xdotool, Xlib).
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct _XDisplay;

namespace plendor::e2e {

// A failed check; what() says what was expected and what was seen.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws a Failure with the message when the condition does not hold.
void check(bool condition, const QString& message);

struct XWindow {
    QString id;
    QString name;
    QRect rect;  // screen coordinates; without a window manager this is the client area
};

// Runs a program to its end; throws when it cannot be run, fails or times out.
QString runTool(const QString& program, const QStringList& args, int timeoutMs = 15000);

// Polls until the predicate holds; false after the timeout.
bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = std::chrono::milliseconds(100));
void sleepFor(std::chrono::milliseconds duration);

class XSession {
public:
    // Every mapped window with its name and geometry.
    std::vector<XWindow> visibleWindows() const;
    std::optional<XWindow> findWindow(const std::function<bool(const XWindow&)>& match) const;
    std::optional<XWindow> windowOfSize(int width, int height) const;
    std::optional<XWindow> windowNamed(const QString& name) const;
    QSize screenSize() const;

    // The whole screen, read straight from the X server; the last few pictures are kept for the
    // failure report.
    QImage screenshot();
    const std::vector<QImage>& recentScreenshots() const { return recent_; }

    // Real pointer and key events through the XTEST extension.
    void moveTo(QPoint p) const;
    void press(QPoint p) const;
    void release(QPoint p) const;
    void click(QPoint p) const;
    void key(const XWindow& window, const QString& keyName) const;
    // Several keys, one after another, in one call; none when the list is empty.
    void keys(const XWindow& window, const QStringList& keyNames) const;
    void type(const XWindow& window, const QString& text) const;
    void moveWindow(const XWindow& window, QPoint topLeft) const;

private:
    std::shared_ptr<_XDisplay> display_;  // opened at the first screenshot
    std::vector<QImage> recent_;
};

}  // namespace plendor::e2e
