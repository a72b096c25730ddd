// The keyboard cursor's steps from stick place to stick place.
#include "core/keycursor.h"

namespace plendor {

StickPlace StepFrom(StickPlace place, Heading heading) {
    StickPlace next = place;
    // Odd columns hold lying places and even columns hold standing ones, so the column's parity
    // decides which way Up and Down bend.
    const bool lying = place.column % 2 == 1;
    switch (heading) {
        case Heading::Left:
            next.column -= 2;
            break;
        case Heading::Right:
            next.column += 2;
            break;
        case Heading::Up:
        case Heading::Down:
            next.row += heading == Heading::Up ? -1 : 1;
            // For example, a standing place at column 4, row 6 pressed Up goes to column 5, row 5.
            next.column += lying || place.column == kBoardSize - 1 ? -1 : 1;
            break;
    }
    // A step onto no stick place leaves the cursor where it was.
    return isStickPlace(next.column, next.row) ? next : place;
}

}  // namespace plendor
