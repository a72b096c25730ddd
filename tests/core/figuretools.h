// Test helpers: boards from stick lists, figures in any orientation, canonical shapes.
#pragma once

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "core/board.h"
#include "core/catalogue.h"

namespace plendor::testing {

using Sticks = std::vector<StickPlace>;

// Column first, then row: an order of places, so that stick lists compare and go into sets.
inline bool placeBefore(StickPlace a, StickPlace b) {
    return a.column != b.column ? a.column < b.column : a.row < b.row;
}

inline Sticks sortedSticks(Sticks sticks) {
    std::sort(sticks.begin(), sticks.end(), placeBefore);
    return sticks;
}

struct SticksOrder {
    bool operator()(const Sticks& a, const Sticks& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), placeBefore);
    }
};
using StickListSet = std::set<Sticks, SticksOrder>;

inline Board boardWith(const Sticks& sticks) {
    Board board{};
    for (const StickPlace& s : sticks) {
        if (!isStickPlace(s.column, s.row)) {
            throw std::out_of_range("not a stick place");
        }
        board[s.column][s.row] = 1;
    }
    return board;
}

// Every stick place of the board, in board order.
inline Sticks allStickPlaces() {
    Sticks places;
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (isStickPlace(i, j)) {
                places.push_back({i, j});
            }
        }
    }
    return places;
}

inline Sticks sticksOf(const Board& board) {
    Sticks sticks;
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (board[i][j] != 0) {
                sticks.push_back({i, j});
            }
        }
    }
    return sticks;
}

// The eight symmetries of the lattice written as sign flips and a transposition, independent of
// the turning and mirroring the game uses; then moved by even amounts to the top-left corner.
inline Sticks oriented(const Sticks& sticks, int32_t symmetry) {
    Sticks out;
    for (StickPlace s : sticks) {
        int32_t c = (symmetry & 1) ? -s.column : s.column;
        int32_t r = (symmetry & 2) ? -s.row : s.row;
        if (symmetry & 4) {
            std::swap(c, r);
        }
        out.push_back({c + 40, r + 40});
    }
    int32_t minC = 1000, minR = 1000;
    for (const StickPlace& s : out) {
        minC = std::min(minC, s.column);
        minR = std::min(minR, s.row);
    }
    minC -= minC % 2;
    minR -= minR % 2;
    for (StickPlace& s : out) {
        s.column -= minC;
        s.row -= minR;
    }
    return sortedSticks(out);
}

inline Sticks moved(Sticks sticks, int32_t columns, int32_t rows) {
    for (StickPlace& s : sticks) {
        s.column += columns;
        s.row += rows;
    }
    return sticks;
}

inline Sticks figureSticks(int32_t figure) {
    return Sticks(FigureSticks[figure].begin(), FigureSticks[figure].end());
}

// The smallest of the eight oriented forms: equal for two stick sets exactly when one can be
// turned, mirrored and moved onto the other.
inline std::vector<int32_t> canonical(const Sticks& sticks) {
    std::vector<int32_t> best;
    for (int32_t symmetry = 0; symmetry < 8; ++symmetry) {
        std::vector<int32_t> key;
        for (const StickPlace& s : oriented(sticks, symmetry)) {
            key.push_back(s.column * 100 + s.row);
        }
        if (best.empty() || key < best) {
            best = key;
        }
    }
    return best;
}

// Two sticks are joined when they share an end point.
inline bool touches(StickPlace a, StickPlace b) {
    auto ends = [](StickPlace s) {
        return s.column % 2
                   ? std::array<StickPlace, 2>{{{s.column - 1, s.row}, {s.column + 1, s.row}}}
                   : std::array<StickPlace, 2>{{{s.column, s.row - 1}, {s.column, s.row + 1}}};
    };
    for (StickPlace p : ends(a)) {
        for (StickPlace q : ends(b)) {
            if (p == q && !(a == b)) {
                return true;
            }
        }
    }
    return false;
}

inline bool connected(const Sticks& sticks) {
    std::vector<bool> seen(sticks.size(), false);
    std::vector<size_t> todo{0};
    seen[0] = true;
    while (!todo.empty()) {
        const size_t k = todo.back();
        todo.pop_back();
        for (size_t m = 0; m < sticks.size(); ++m) {
            if (!seen[m] && touches(sticks[k], sticks[m])) {
                seen[m] = true;
                todo.push_back(m);
            }
        }
    }
    return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
}

}  // namespace plendor::testing
