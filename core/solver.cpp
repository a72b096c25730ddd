// Breadth-first search over the positions of five connected sticks on the board.
#include "core/solver.h"

#include <algorithm>
#include <unordered_map>

namespace plendor {

namespace {

// A position: the five sticks' place codes (column * 15 + row), sorted.
using Position = std::array<uint8_t, kSticksPerFigure>;
using Key = uint64_t;

constexpr uint8_t codeOf(int32_t column, int32_t row) {
    return static_cast<uint8_t>(column * kBoardSize + row);
}
constexpr StickPlace placeOf(uint8_t code) {
    return {code / kBoardSize, code % kBoardSize};
}

Key keyOf(const Position& p) {
    Key key = 0;
    for (uint8_t code : p) {
        key = key << 8 | code;
    }
    return key;
}

Position positionOf(Key key) {
    Position p;
    for (int32_t k = kSticksPerFigure - 1; k >= 0; --k) {
        p[k] = static_cast<uint8_t>(key & 0xff);
        key >>= 8;
    }
    return p;
}

bool joined(StickPlace a, StickPlace b) {
    for (const NeighbourOffset& offset : NeighbourOffsets[a.column % 2]) {
        if (a.column + offset.column == b.column && a.row + offset.row == b.row) {
            return true;
        }
    }
    return false;
}

bool onePiece(const Position& p) {
    std::array<bool, kSticksPerFigure> reached{true};
    int32_t count = 1;
    for (bool grew = true; grew;) {
        grew = false;
        for (int32_t a = 0; a < kSticksPerFigure; ++a) {
            for (int32_t b = 0; b < kSticksPerFigure; ++b) {
                if (reached[a] && !reached[b] && joined(placeOf(p[a]), placeOf(p[b]))) {
                    reached[b] = true;
                    ++count;
                    grew = true;
                }
            }
        }
    }
    return count == kSticksPerFigure;
}

// The shape of a set of places independent of where it lies and how it is turned: the smallest
// key over the eight orientations, each moved to the top-left corner.
Key shapeKey(const std::array<StickPlace, kSticksPerFigure>& sticks) {
    Key best = ~Key{0};
    for (int32_t t = 0; t < kOrientationCount; ++t) {
        std::array<StickPlace, kSticksPerFigure> turned;
        OrientPlaces(sticks, t, turned);
        Position p;
        for (int32_t k = 0; k < kSticksPerFigure; ++k) {
            p[k] = codeOf(turned[k].column, turned[k].row);
        }
        std::sort(p.begin(), p.end());
        best = std::min(best, keyOf(p));
    }
    return best;
}

int32_t figureOfPosition(const Position& p) {
    static const std::unordered_map<Key, int32_t> figures = [] {
        std::unordered_map<Key, int32_t> map;
        for (int32_t f = 1; f <= kFigureCount; ++f) {
            map.emplace(shapeKey(FigureSticks[f]), f);
        }
        return map;
    }();
    std::array<StickPlace, kSticksPerFigure> sticks;
    for (int32_t k = 0; k < kSticksPerFigure; ++k) {
        sticks[k] = placeOf(p[k]);
    }
    const auto it = figures.find(shapeKey(sticks));
    return it == figures.end() ? 0 : it->second;
}

// The board as a position, when it holds exactly five sticks in one piece.
bool positionOfBoard(const Board& board, Position& p) {
    int32_t count = 0;
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (board[i][j] == 0) {
                continue;
            }
            if (count == kSticksPerFigure || !isStickPlace(i, j)) {
                return false;
            }
            p[count++] = codeOf(i, j);
        }
    }
    return count == kSticksPerFigure && onePiece(p);
}

// Calls visit(move, next) for every accepted move from p.
template <class Visit>
void forEachMove(const Position& p, Visit visit) {
    for (int32_t taken = 0; taken < kSticksPerFigure; ++taken) {
        // The stick must land next to one of the other four.
        std::array<uint8_t, 4 * 6> candidates;
        int32_t candidateCount = 0;
        for (int32_t k = 0; k < kSticksPerFigure; ++k) {
            if (k == taken) {
                continue;
            }
            const StickPlace s = placeOf(p[k]);
            for (const NeighbourOffset& offset : NeighbourOffsets[s.column % 2]) {
                const int32_t c = s.column + offset.column;
                const int32_t r = s.row + offset.row;
                if (!isOnBoard(c, r)) {
                    continue;
                }
                const uint8_t code = codeOf(c, r);
                if (std::find(p.begin(), p.end(), code) == p.end() &&
                    std::find(candidates.begin(), candidates.begin() + candidateCount, code) ==
                        candidates.begin() + candidateCount) {
                    candidates[candidateCount++] = code;
                }
            }
        }
        for (int32_t n = 0; n < candidateCount; ++n) {
            Position next = p;
            next[taken] = candidates[n];
            std::sort(next.begin(), next.end());
            if (onePiece(next)) {
                const StickPlace from = placeOf(p[taken]);
                const StickPlace to = placeOf(candidates[n]);
                visit(Move{from.column, from.row, to.column, to.row}, next);
            }
        }
    }
}

struct SearchNode {
    Key key;
    int32_t parent;
    Move move;
    int32_t depth;
};

// Breadth first from the board. A position is a goal when isGoal(figure) holds for the figure it
// forms; the start itself counts only when a path returns to it. onGoal(nodes, parent, move,
// figure) returns true to stop the search.
template <class IsGoal, class OnGoal>
void search(const Position& start, IsGoal isGoal, OnGoal onGoal) {
    const Key startKey = keyOf(start);
    std::vector<SearchNode> nodes{{startKey, -1, {}, 0}};
    std::unordered_map<Key, int32_t> seen{{startKey, 0}};
    for (size_t n = 0; n < nodes.size(); ++n) {
        const Position p = positionOf(nodes[n].key);
        bool stop = false;
        forEachMove(p, [&](const Move& move, const Position& next) {
            const Key key = keyOf(next);
            const bool fresh = !seen.contains(key);
            // A position seen before was judged when it was first reached.
            if (stop || (!fresh && key != startKey)) {
                return;
            }
            const int32_t figure = figureOfPosition(next);
            if (isGoal(figure) && onGoal(nodes, static_cast<int32_t>(n), move, figure)) {
                stop = true;
                return;
            }
            if (fresh) {
                seen.emplace(key, static_cast<int32_t>(nodes.size()));
                nodes.push_back({key, static_cast<int32_t>(n), move, nodes[n].depth + 1});
            }
        });
        if (stop) {
            return;
        }
    }
}

template <class IsGoal>
std::vector<Move> shortestPath(const Board& board, IsGoal isGoal) {
    Position start;
    std::vector<Move> path;
    if (!positionOfBoard(board, start)) {
        return path;
    }
    search(start, isGoal,
           [&](const std::vector<SearchNode>& nodes, int32_t parent, Move last, int32_t) {
               path.push_back(last);
               for (int32_t n = parent; nodes[n].parent >= 0; n = nodes[n].parent) {
                   path.push_back(nodes[n].move);
               }
               std::reverse(path.begin(), path.end());
               return true;
           });
    return path;
}

}  // namespace

int32_t FigureOf(const Board& board) {
    Position p;
    return positionOfBoard(board, p) ? figureOfPosition(p) : 0;
}

std::vector<Move> ShortestPathToFigure(const Board& board, int32_t figure) {
    if (!isFigureNumber(figure)) {
        return {};
    }
    return shortestPath(board, [figure](int32_t f) { return f == figure; });
}

std::vector<Move> ShortestPathToAnyWanted(const Board& board, const WantedSlots& wanted) {
    // Without a target the search would walk every position for nothing.
    if (std::none_of(wanted.begin(), wanted.end(), isFigureNumber)) {
        return {};
    }
    return shortestPath(board, [&wanted](int32_t f) {
        return isFigureNumber(f) && std::find(wanted.begin(), wanted.end(), f) != wanted.end();
    });
}

std::array<int32_t, kFigureCount + 1> ShortestMoveCounts(const Board& board) {
    std::array<int32_t, kFigureCount + 1> counts{};
    Position start;
    if (!positionOfBoard(board, start)) {
        return counts;
    }
    int32_t found = 0;
    search(
        start, [&counts](int32_t f) { return f > 0 && counts[f] == 0; },
        [&](const std::vector<SearchNode>& nodes, int32_t parent, const Move&, int32_t figure) {
            // Parents come in order of depth, so the first path to a figure is a shortest one.
            counts[figure] = nodes[parent].depth + 1;
            return ++found == kFigureCount;
        });
    return counts;
}

}  // namespace plendor
