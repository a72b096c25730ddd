// Whether the five sticks hang together, and which wanted figure they form.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/board.h"

namespace plendor {

inline constexpr int32_t kWantedSlotCount = 10;

// Ten figure numbers, 0 for an empty slot.
using WantedSlots = std::array<int32_t, kWantedSlotCount>;

struct NeighbourOffset {
    int32_t column;
    int32_t row;
};

// The six places sharing an end point with a place: [0] for a vertical place (even column),
// [1] for a horizontal one (odd column).
inline constexpr std::array<std::array<NeighbourOffset, 6>, 2> NeighbourOffsets = {{
    {{{+1, -1}, {0, -2}, {-1, -1}, {-1, +1}, {0, +2}, {+1, +1}}},
    {{{+1, -1}, {-1, -1}, {-2, 0}, {-1, +1}, {+1, +1}, {+2, 0}}},
}};

// Filled by CollectConnected; five entries at most.
struct ConnectedList {
    int32_t count = 0;
    std::array<StickPlace, 5> places{};
};

// Adds, depth first, the stick at (column, row) and the sticks joined to it until the list holds
// five. Positions off the board and empty places add nothing.
void CollectConnected(const Board& board, int32_t column, int32_t row, ConnectedList& list);

// True when the first stick on the board (rows outer, columns inner) reaches five sticks.
bool IsOnePiece(const Board& board);

inline constexpr int32_t kOrientationCount = 8;

// Writes the places in orientation 0..7 to out (same size): 0..3 quarter turns of the board
// ((a, b) goes to (14 - b, a)), 4..7 the same after a left-right mirror; then moved to the
// top-left corner by even amounts, so horizontal places stay horizontal.
void OrientPlaces(std::span<const StickPlace> places, int32_t orientation,
                  std::span<StickPlace> out);

// The lowest wanted slot whose figure the board's sticks form in any position, rotation or
// reflection, or -1. Empty slots and numbers outside 1..55 are skipped.
int32_t RecogniseFigure(const Board& board, const WantedSlots& wanted);

}  // namespace plendor
