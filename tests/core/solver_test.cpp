// The solver's paths: accepted by the drop rules, ending in the target, and shortest.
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

// An independent search: every figure that can be formed with exactly one or exactly two
// accepted moves, by trying every move on the stick lists.
struct Reachable {
    std::set<int32_t> inOne, inTwo;
};

Reachable reachableInTwoMoves(const Sticks& start) {
    std::map<std::vector<int32_t>, int32_t> figures;
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        figures[canonical(figureSticks(f))] = f;
    }
    auto movesFrom = [](const Sticks& sticks) {
        std::vector<Sticks> out;
        for (size_t k = 0; k < sticks.size(); ++k) {
            for (int32_t c = 0; c < kBoardSize; ++c) {
                for (int32_t r = 0; r < kBoardSize; ++r) {
                    if (!isStickPlace(c, r) ||
                        std::find(sticks.begin(), sticks.end(), StickPlace{c, r}) != sticks.end()) {
                        continue;
                    }
                    Sticks next = sticks;
                    next[k] = {c, r};
                    if (testing::connected(next)) {
                        out.push_back(next);
                    }
                }
            }
        }
        return out;
    };
    Reachable result;
    for (const Sticks& one : movesFrom(start)) {
        result.inOne.insert(figures.at(canonical(one)));
        for (const Sticks& two : movesFrom(one)) {
            result.inTwo.insert(figures.at(canonical(two)));
        }
    }
    return result;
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
        const Reachable brute = reachableInTwoMoves(sticks);
        const auto counts = ShortestMoveCounts(board);
        for (int32_t f = 1; f <= kFigureCount; ++f) {
            const std::vector<Move> path = ShortestPathToFigure(board, f);
            ASSERT_FALSE(path.empty()) << "figure " << f;
            EXPECT_EQ(static_cast<int32_t>(path.size()), counts[f]) << "figure " << f;
            const int32_t shortest = brute.inOne.count(f) ? 1 : brute.inTwo.count(f) ? 2 : 3;
            EXPECT_EQ(std::min<int32_t>(static_cast<int32_t>(path.size()), 3), shortest)
                << "figure " << f;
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
    // Figure 11 (a T) cannot be shifted in one move: away and back again is the shortest.
    const Board tee = boardWith(moved(figureSticks(11), 6, 4));
    EXPECT_EQ(ShortestMoveCounts(tee)[11],
              static_cast<int32_t>(ShortestPathToFigure(tee, 11).size()));
    EXPECT_GE(ShortestPathToFigure(tee, 11).size(), 1u);
}

TEST(Solver, AnyWantedFindsTheNearestWantedFigure) {
    const Board board = boardWith(moved(figureSticks(1), 6, 4));
    const auto counts = ShortestMoveCounts(board);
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
