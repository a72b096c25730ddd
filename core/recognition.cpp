// The one-piece test and the recognition of wanted figures in all eight orientations.
#include "core/recognition.h"

#include <algorithm>
#include <bitset>

#include "core/catalogue.h"

namespace plendor {

void CollectConnected(const Board& board, int32_t column, int32_t row, ConnectedList& list) {
    // The five-entry cap bounds both the list and the recursion depth.
    if (list.count >= 5 || !isOnBoard(column, row) || board[column][row] == 0) {
        return;
    }
    // This duplicate scan stops cycles in the lattice from adding a stick twice.
    for (int32_t k = 0; k < list.count; ++k) {
        if (list.places[k] == StickPlace{column, row}) {
            return;
        }
    }
    list.places[list.count++] = {column, row};
    // Each level that recurses has appended one entry, so the depth stays at five.
    for (const NeighbourOffset& offset : NeighbourOffsets[column % 2]) {
        // This is checked before each neighbour, so a full list ends the descent at once.
        if (list.count >= 5) {
            return;
        }
        CollectConnected(board, column + offset.column, row + offset.row, list);
    }
}

bool IsOnePiece(const Board& board) {
    for (int32_t row = 0; row < kBoardSize; ++row) {
        for (int32_t column = 0; column < kBoardSize; ++column) {
            if (board[column][row] != 0) {
                ConnectedList list;
                CollectConnected(board, column, row, list);
                // Only the first stick's piece is collected, and sticks outside it are not
                // examined.
                return list.count >= 5;
            }
        }
    }
    // An empty board counts as not in one piece.
    return false;
}

void OrientPlaces(std::span<const StickPlace> places, int32_t orientation,
                  std::span<StickPlace> out) {
    // A short output span is left untouched.
    if (out.size() < places.size()) {
        return;
    }
    int32_t minColumn = kBoardSize - 1;
    int32_t minRow = kBoardSize - 1;
    for (size_t k = 0; k < places.size(); ++k) {
        StickPlace p = places[k];
        // The mirror comes before the turns, so orientations 4..7 are reflections of 0..3.
        if (orientation >= 4) {
            p.column = kBoardSize - 1 - p.column;
        }
        for (int32_t turn = 0; turn < orientation % 4; ++turn) {
            // With kBoardSize 15, (2, 3) turns to (11, 2).
            p = {kBoardSize - 1 - p.row, p.column};
        }
        out[k] = p;
        minColumn = std::min(minColumn, p.column);
        minRow = std::min(minRow, p.row);
    }
    // The shift is rounded down to even so column parity survives. For example, a minimum column
    // of 3 shifts by 2, not 3.
    minColumn -= minColumn % 2;
    minRow -= minRow % 2;
    for (size_t k = 0; k < places.size(); ++k) {
        out[k].column -= minColumn;
        out[k].row -= minRow;
    }
}

int32_t RecogniseFigure(const Board& board, const WantedSlots& wanted) {
    std::array<StickPlace, kBoardSize * kBoardSize> occupied;
    int32_t count = 0;
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (board[i][j] > 0) {
                occupied[count++] = {i, j};
            }
        }
    }
    // The eight orientation boards, as bit sets of occupied indices.
    std::array<std::bitset<kBoardSize * kBoardSize>, kOrientationCount> orientations;
    std::array<StickPlace, kBoardSize * kBoardSize> oriented;
    const std::span<const StickPlace> places(occupied.data(), count);
    for (int32_t t = 0; t < kOrientationCount; ++t) {
        OrientPlaces(places, t, oriented);
        for (int32_t k = 0; k < count; ++k) {
            // The index column * kBoardSize + row matches the index tested for each figure stick
            // below.
            orientations[t].set(oriented[k].column * kBoardSize + oriented[k].row);
        }
    }
    for (int32_t q = 0; q < kWantedSlotCount; ++q) {
        // Empty slots and numbers outside the figure range are passed over.
        if (!isFigureNumber(wanted[q])) {
            continue;
        }
        // A figure matches when all its sticks are occupied in one orientation. Further sticks on
        // the board are not checked.
        for (const auto& orientation : orientations) {
            const bool all = std::all_of(
                FigureSticks[wanted[q]].begin(), FigureSticks[wanted[q]].end(),
                [&](StickPlace s) { return orientation.test(s.column * kBoardSize + s.row); });
            if (all) {
                // Slots are tried in order, so the lowest matching slot wins.
                return q;
            }
        }
    }
    // -1 is returned when no slot matches, which includes an empty board.
    return -1;
}

}  // namespace plendor
