// The solver's paths: accepted by the drop rules, ending in the target, and as short as an
// independent search finds.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/game.h"
#include "core/solver.h"
#include "tests/core/figuretools.h"
#include "tests/core/recordingview.h"

namespace plendor {
namespace {

using testing::boardWith;
using testing::canonical;
using testing::figureSticks;
using testing::moved;
using testing::Sticks;

constexpr FieldGeometry kGeometry = FieldGeometry::fromPitch(52, 37, 21);

// Plays the moves through the game's press and release at place centres, under the normal
// rules with no wanted figure; fails on any rejected drop. Returns the board afterwards.
Board playThrough(const Board& start, const std::vector<Move>& moves) {
    testing::RecordingView view;
    PlendorGame game(view);
    view.game = &game;
    game.Board = start;
    game.RabbitMode = false;
    for (const Move& m : moves) {
        const PixelPoint from = PlaceCentre(kGeometry, {m.fromColumn, m.fromRow});
        const PixelPoint to = PlaceCentre(kGeometry, {m.toColumn, m.toRow});
        EXPECT_TRUE(game.MouseDown(kGeometry, from.x, from.y));
        view.log.clear();
        game.boxMouseUp(kGeometry, to.x, to.y);
        EXPECT_EQ(view.count("sound 6"), 0);
        EXPECT_EQ(view.count("sound 4"), 1);  // placed elsewhere, recognised, not wanted
        EXPECT_EQ(game.Board[m.toColumn][m.toRow], 1);
    }
    return game.Board;
}

// Every stick place of the board with the places whose sticks touch it.
std::map<std::pair<int32_t, int32_t>, Sticks> touchingPlaces() {
    Sticks places;
    for (int32_t c = 0; c < kBoardSize; ++c) {
        for (int32_t r = 0; r < kBoardSize; ++r) {
            if (isStickPlace(c, r)) {
                places.push_back({c, r});
            }
        }
    }
    std::map<std::pair<int32_t, int32_t>, Sticks> touching;
    for (const StickPlace& p : places) {
        for (const StickPlace& q : places) {
            if (testing::touches(p, q)) {
                touching[{p.column, p.row}].push_back(q);
            }
        }
    }
    return touching;
}

// An independent breadth-first search over stick lists, with the test's own joining and shape
// rules: the fewest accepted moves after which the sticks form each figure. Coming back to the
// start counts, since every move can be taken back.
std::array<int32_t, kFigureCount + 1> fewestMoves(const Sticks& start) {
    static const auto touching = touchingPlaces();
    std::map<std::vector<int32_t>, int32_t> figures;
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        figures[canonical(figureSticks(f))] = f;
    }
    const Sticks first = testing::sortedSticks(start);
    std::array<int32_t, kFigureCount + 1> counts{};
    testing::StickListSet seen{first};
    std::vector<Sticks> level{first};
    int32_t found = 0;
    for (int32_t depth = 1; found < kFigureCount && !level.empty(); ++depth) {
        std::vector<Sticks> next;
        for (const Sticks& sticks : level) {
            for (size_t k = 0; k < sticks.size(); ++k) {
                // A stick that touches none of the other four cannot keep them in one piece.
                std::set<std::pair<int32_t, int32_t>> targets;
                for (size_t m = 0; m < sticks.size(); ++m) {
                    if (m == k) {
                        continue;
                    }
                    for (const StickPlace& q : touching.at({sticks[m].column, sticks[m].row})) {
                        if (std::find(sticks.begin(), sticks.end(), q) == sticks.end()) {
                            targets.insert({q.column, q.row});
                        }
                    }
                }
                for (const auto& [column, row] : targets) {
                    Sticks moved = sticks;
                    moved[k] = {column, row};
                    if (!testing::connected(moved)) {
                        continue;
                    }
                    // A position met before was counted when first met, except the start.
                    moved = testing::sortedSticks(moved);
                    const bool fresh = seen.insert(moved).second;
                    if (!fresh && moved != first) {
                        continue;
                    }
                    const int32_t f = figures.at(canonical(moved));
                    if (counts[f] == 0) {
                        counts[f] = depth;
                        ++found;
                    }
                    if (fresh) {
                        next.push_back(std::move(moved));
                    }
                }
            }
        }
        level = std::move(next);
    }
    return counts;
}

TEST(Solver, PathsAreAcceptedEndInTheFigureAndAreShortest) {
    const std::vector<Sticks> starts = {
        moved(figureSticks(1), 6, 4),     // straight line
        moved(figureSticks(53), 0, 0),    // staircase in the corner
        moved(figureSticks(36), 10, 10),  // against the bottom-right edge
        moved(figureSticks(11), 6, 4),    // a T: forming it again takes two moves
    };
    for (const Sticks& sticks : starts) {
        const Board board = boardWith(sticks);
        const auto fewest = fewestMoves(sticks);
        const auto counts = ShortestMoveCounts(board);
        for (int32_t f = 1; f <= kFigureCount; ++f) {
            const std::vector<Move> path = ShortestPathToFigure(board, f);
            ASSERT_GE(fewest[f], 1) << "figure " << f;
            EXPECT_EQ(static_cast<int32_t>(path.size()), fewest[f]) << "figure " << f;
            EXPECT_EQ(counts[f], fewest[f]) << "figure " << f;
            const Board end = playThrough(board, path);
            WantedSlots only{};
            only[6] = f;
            EXPECT_EQ(RecogniseFigure(end, only), 6) << "figure " << f;
            EXPECT_EQ(FigureOf(end), f);
            // No position on the way forms the target.
            for (size_t n = 1; n < path.size(); ++n) {
                const Board partway =
                    playThrough(board, std::vector<Move>(path.begin(), path.begin() + n));
                EXPECT_NE(FigureOf(partway), f);
            }
        }
    }
}

TEST(Solver, TheStartFigureNeedsAtLeastOneMove) {
    // The line moved one place up by taking the bottom stick to the top.
    const Board line = boardWith(moved(figureSticks(1), 6, 4));
    const std::vector<Move> path = ShortestPathToFigure(line, 1);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(FigureOf(playThrough(line, path)), 1);
    // The bottom stick laid across the top makes the L of figure 2 in one move as well.
    EXPECT_EQ(ShortestMoveCounts(line)[2], 1);
    // Figure 11 (a T: a bar of two across a stem of three) cannot be shifted or turned by one
    // move, since a T needs the bar at the end of a stem of three; away and back again is the
    // shortest.
    const Board tee = boardWith(moved(figureSticks(11), 6, 4));
    EXPECT_EQ(ShortestPathToFigure(tee, 11).size(), 2u);
    EXPECT_EQ(ShortestMoveCounts(tee)[11], 2);
}

TEST(Solver, AnyWantedFindsTheNearestWantedFigure) {
    const Board board = boardWith(moved(figureSticks(1), 6, 4));
    const auto counts = fewestMoves(moved(figureSticks(1), 6, 4));
    WantedSlots wanted = {0, 30, 0, 41, 12, 0, 0, 0, 0, 7};
    int32_t nearest = 99;
    for (int32_t f : wanted) {
        if (f > 0) {
            nearest = std::min(nearest, counts[f]);
        }
    }
    const std::vector<Move> path = ShortestPathToAnyWanted(board, wanted);
    ASSERT_EQ(static_cast<int32_t>(path.size()), nearest);
    EXPECT_GE(RecogniseFigure(playThrough(board, path), wanted), 0);
    EXPECT_TRUE(ShortestPathToAnyWanted(board, WantedSlots{}).empty());
}

TEST(Solver, RejectsPositionsThatAreNotFiveSticksInOnePiece) {
    const std::vector<Sticks> bad = {
        {},
        {{1, 0}, {0, 1}, {0, 3}, {0, 5}},
        {{1, 0}, {0, 1}, {0, 3}, {0, 5}, {13, 14}},
        {{1, 0}, {0, 1}, {0, 3}, {0, 5}, {0, 7}, {0, 9}},
    };
    for (const Sticks& sticks : bad) {
        const Board board = boardWith(sticks);
        EXPECT_TRUE(ShortestPathToFigure(board, 3).empty());
        EXPECT_TRUE(ShortestPathToAnyWanted(board, {3, 4, 5}).empty());
        EXPECT_EQ(ShortestMoveCounts(board), (std::array<int32_t, kFigureCount + 1>{}));
        EXPECT_EQ(FigureOf(board), 0);
    }
    Board lattice = boardWith(moved(figureSticks(2), 6, 4));
    lattice[6][6] = 1;  // a lattice point is never a stick
    EXPECT_TRUE(ShortestPathToFigure(lattice, 3).empty());
    const Board good = boardWith(moved(figureSticks(2), 6, 4));
    for (int32_t figure : {0, -1, 56}) {
        EXPECT_TRUE(ShortestPathToFigure(good, figure).empty());
    }
}

}  // namespace
}  // namespace plendor
