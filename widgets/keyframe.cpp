// The keyboard's frame: the cyan outline that shows where the next key acts.
#include "widgets/keyframe.h"

namespace plendor {

void DrawKeyFrame(Surface& surface, const QRect& place) {
    for (int ring = 0; ring < kKeyFrameRings; ++ring) {
        const QRect r = place.adjusted(ring, ring, -ring, -ring);
        if (r.width() > 0 && r.height() > 0) {
            surface.frameRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), 1,
                              kKeyFrameColour);
        }
    }
}

}  // namespace plendor
