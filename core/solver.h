// The solver: shortest sequences of accepted moves from a position to a figure.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/board.h"
#include "core/catalogue.h"
#include "core/recognition.h"

namespace plendor {

// One accepted move: take the stick at (fromColumn, fromRow) up and put it on the free place
// (toColumn, toRow), a different place, so that the five sticks stay in one piece.
struct Move {
    int32_t fromColumn = 0;
    int32_t fromRow = 0;
    int32_t toColumn = 0;
    int32_t toRow = 0;
    friend bool operator==(const Move&, const Move&) = default;
};

// The figure number (1..55) the board's sticks form, or 0 when they are not five sticks in
// one piece.
int32_t FigureOf(const Board& board);

// The shortest move sequences (at least one move) that end with the sticks forming the figure,
// or forming any figure in the wanted slots. Empty when the board does not hold five sticks in
// one piece or nothing is to be formed. No state on the way forms a target.
std::vector<Move> ShortestPathToFigure(const Board& board, int32_t figure);
std::vector<Move> ShortestPathToAnyWanted(const Board& board, const WantedSlots& wanted);

// For each figure 1..55 the length of its shortest path; 0 at index 0, and everywhere when the
// board is not five sticks in one piece.
std::array<int32_t, kFigureCount + 1> ShortestMoveCounts(const Board& board);

}  // namespace plendor
