// OpeningEffect: dotted rectangles that grow from the mouse pointer to a window about to appear.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

class QWidget;

namespace plendor {

class OpeningEffect {
public:
    static constexpr int kSteps = 40;
    // Milliseconds for both passes: the rectangles keep to an even beat over this time, and one
    // drawn late is not followed by a longer wait, so a busy machine does not stretch the start.
    static constexpr int kDuration = 240;

    // The rectangles in drawing order: from the point towards the target in equal steps, the
    // last one the target itself.
    static std::vector<QRect> Outlines(QPoint from, const QRect& to);

    // Plays the effect towards the top-level window, which is about to be shown: the outlines
    // appear one after the other from the pointer, then vanish in the same order. Each outline
    // is made of thin windows of their own with a dotted background, kept above all others and
    // out of the window manager's hands, so nothing is drawn on other programs' windows and
    // nothing is left behind, with or without a compositor. It handles no event meanwhile.
    // Returns false without doing anything where the windows are not on an X11 display.
    static bool Play(const QWidget& window);
};

}  // namespace plendor
