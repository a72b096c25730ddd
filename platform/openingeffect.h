// OpeningEffect: dotted rectangles that grow from the mouse pointer to a window about to appear.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <memory>
#include <vector>

class QWidget;

namespace plendor {

class OpeningEffect : public QObject {
    Q_OBJECT
public:
    static constexpr int kSteps = 40;
    // Milliseconds for both passes: the rectangles keep to an even beat over this time, and one
    // drawn late is not followed by a longer wait, so a busy machine does not stretch the start.
    static constexpr int kDuration = 240;

    explicit OpeningEffect(QObject* parent = nullptr);
    // Takes away whatever outlines are still on the screen.
    ~OpeningEffect() override;

    // The rectangles in drawing order: from the point towards the target in equal steps, the
    // last one the target itself.
    static std::vector<QRect> Outlines(QPoint from, const QRect& to);

    // Starts the effect towards the top-level window, which is to be shown once finished() is
    // emitted: the outlines appear one after the other from the pointer, then vanish in the same
    // order. Each outline is made of thin windows of their own with a dotted background, kept
    // above all others and out of the window manager's hands, so nothing is drawn on other
    // programs' windows and nothing is left behind, with or without a compositor. The X server
    // keeps the beats itself: every outline is sent at the start, each held back until its time
    // on the server's clock, so the program does nothing while they come and go and its event
    // loop runs on meanwhile. Returns false without doing anything (and emits nothing) where the
    // windows are not on an X11 display (or one that cannot hold requests back until a time),
    // where the window is minimised, or while the effect is already running.
    bool Start(const QWidget& window);
    bool running() const { return display_ != nullptr; }

signals:
    // The first beat is due; the outlines follow.
    void started();
    // Every outline is gone from the screen: the window may appear.
    void finished();

private:
    class Display;
    void serverAnswered();

    std::unique_ptr<Display> display_;
};

}  // namespace plendor
