// The keyboard cursor's steps from stick place to stick place.
#pragma once

#include "core/board.h"

namespace plendor {

enum class Heading { Left, Right, Up, Down };

// The place one arrow press away. Left and Right go one lattice unit along the row of places,
// which all lie the same way. Up and Down go half a unit into the next row, where the places lie
// the other way: a lying place steps to the standing one at its left end, a standing place to the
// lying one at its top or bottom end going right (left at the board's right edge), so two
// presses go one unit straight up or down. At the board's edge the place stays as it is.
StickPlace StepFrom(StickPlace place, Heading heading);

}  // namespace plendor
