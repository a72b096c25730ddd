// The one-piece test and the recognition of wanted figures in all eight orientations.
#include "core/recognition.h"

#include <algorithm>
#include <bitset>

#include "core/catalogue.h"

namespace plendor {

void CollectConnected(const Board& board, int32_t column, int32_t row, ConnectedList& list) {
    if (list.count >= 5 || !isOnBoard(column, row) || board[column][row] == 0) {
        return;
    }
    for (int32_t k = 0; k < list.count; ++k) {
        if (list.places[k] == StickPlace{column, row}) {
            return;
        }
    }
    list.places[list.count++] = {column, row};
    // Each level that recurses has appended one entry, so the depth stays at five.
    for (const NeighbourOffset& offset : NeighbourOffsets[column % 2]) {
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
                return list.count >= 5;
            }
        }
    }
    return false;
}

namespace {

using OrientationBoard = std::bitset<kBoardSize * kBoardSize>;

// A quarter turn: the entry at (a, b) moves to (14 - b, a).
StickPlace quarterTurn(StickPlace p) {
    return {kBoardSize - 1 - p.row, p.column};
}

// The board in orientation t (0..3 quarter turns, 4..7 the same after a left-right mirror),
// moved to the top-left corner by even amounts so horizontal places stay horizontal.
OrientationBoard orientationBoard(const std::array<StickPlace, kBoardSize * kBoardSize>& occupied,
                                  int32_t count, int32_t t) {
    std::array<StickPlace, kBoardSize * kBoardSize> moved;
    int32_t minColumn = kBoardSize - 1;
    int32_t minRow = kBoardSize - 1;
    for (int32_t k = 0; k < count; ++k) {
        StickPlace p = occupied[k];
        if (t >= 4) {
            p.column = kBoardSize - 1 - p.column;
        }
        for (int32_t turn = 0; turn < t % 4; ++turn) {
            p = quarterTurn(p);
        }
        moved[k] = p;
        minColumn = std::min(minColumn, p.column);
        minRow = std::min(minRow, p.row);
    }
    minColumn -= minColumn % 2;
    minRow -= minRow % 2;
    OrientationBoard result;
    for (int32_t k = 0; k < count; ++k) {
        result.set((moved[k].column - minColumn) * kBoardSize + moved[k].row - minRow);
    }
    return result;
}

}  // namespace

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
    std::array<OrientationBoard, 8> orientations;
    for (int32_t t = 0; t < 8; ++t) {
        orientations[t] = orientationBoard(occupied, count, t);
    }
    for (int32_t q = 0; q < kWantedSlotCount; ++q) {
        if (!isFigureNumber(wanted[q])) {
            continue;
        }
        for (const OrientationBoard& oriented : orientations) {
            const bool all = std::all_of(
                FigureSticks[wanted[q]].begin(), FigureSticks[wanted[q]].end(),
                [&](StickPlace s) { return oriented.test(s.column * kBoardSize + s.row); });
            if (all) {
                return q;
            }
        }
    }
    return -1;
}

}  // namespace plendor
