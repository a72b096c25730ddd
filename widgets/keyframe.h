// The keyboard's frame: the cyan outline that shows where the next key acts.
#pragma once

#include <QRect>

#include "platform/surface.h"

namespace plendor {

// Cyan stands out on dark and light wood, on granite and on the flags alike.
inline constexpr QRgb kKeyFrameColour = qRgb(0, 224, 255);
inline constexpr int kKeyFrameRings = 2;

// Draws the frame's rings on surface, from the edge of place inward. Whoever draws it takes it
// away by drawing that part of the surface anew.
void DrawKeyFrame(Surface& surface, const QRect& place);

}  // namespace plendor
