// The one-piece test and figure recognition.
#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "core/recognition.h"
#include "tests/core/figuretools.h"

namespace plendor {
namespace {

using testing::boardWith;
using testing::figureSticks;
using testing::moved;
using testing::oriented;
using testing::Sticks;

TEST(Connection, WhichSticksAreJoined) {
    struct Case {
        const char* name;
        StickPlace a, b;
        bool joined;
    };
    const Case cases[] = {
        {"parallel horizontal neighbours", {1, 0}, {1, 2}, false},
        {"parallel vertical neighbours", {0, 1}, {2, 1}, false},
        {"horizontal and vertical at one point", {1, 0}, {0, 1}, true},
        {"horizontal line", {1, 4}, {3, 4}, true},
        {"vertical line", {4, 1}, {4, 3}, true},
        {"corner at the far end", {1, 0}, {2, 1}, true},
        {"diagonal, no shared point", {1, 0}, {2, 3}, false},
        {"at the last row", {13, 14}, {14, 13}, true},
    };
    for (const Case& c : cases) {
        ConnectedList list;
        CollectConnected(boardWith({c.a, c.b}), c.a.column, c.a.row, list);
        EXPECT_EQ(list.count, c.joined ? 2 : 1) << c.name;
    }
}

TEST(Connection, StickReachedAlongTwoPathsCountsOnce) {
    // A closed unit square and a tail: the square's last stick is reachable both ways round.
    const Sticks sticks = {{1, 0}, {0, 1}, {2, 1}, {1, 2}, {3, 2}};
    ConnectedList list;
    CollectConnected(boardWith(sticks), 1, 0, list);
    ASSERT_EQ(list.count, 5);
    for (int32_t a = 0; a < 5; ++a) {
        for (int32_t b = a + 1; b < 5; ++b) {
            EXPECT_FALSE(list.places[a] == list.places[b]);
        }
    }
}

TEST(Connection, StopsAtFiveAndIgnoresPositionsOffTheBoard) {
    // Six sticks in a row along the board's left edge, starting at the corner.
    const Board board = boardWith({{0, 1}, {0, 3}, {0, 5}, {0, 7}, {0, 9}, {0, 11}});
    ConnectedList list;
    CollectConnected(board, 0, 1, list);
    EXPECT_EQ(list.count, 5);
    ConnectedList outside;
    for (const StickPlace p : {StickPlace{-1, 0}, StickPlace{15, 3}, StickPlace{3, -2},
                               StickPlace{4, 15}, StickPlace{INT32_MIN, INT32_MAX}}) {
        CollectConnected(board, p.column, p.row, outside);
    }
    EXPECT_EQ(outside.count, 0);
    ConnectedList empty;
    CollectConnected(board, 1, 0, empty);
    EXPECT_EQ(empty.count, 0);
}

TEST(OnePiece, TrueForEveryFigureFalseWhenSplit) {
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        EXPECT_TRUE(IsOnePiece(boardWith(moved(figureSticks(f), 6, 4)))) << f;
    }
    EXPECT_FALSE(IsOnePiece(boardWith({{1, 0}, {0, 1}, {0, 3}, {0, 5}, {13, 14}})));
    EXPECT_FALSE(IsOnePiece(boardWith({{1, 0}, {1, 2}, {1, 4}, {1, 6}, {1, 8}})));
    EXPECT_FALSE(IsOnePiece(Board{}));
}

// Puts every figure, in each of its eight orientations, at the top-left corner, the bottom-right
// corner and the middle of the board, and asks for it among other wanted figures.
TEST(RecogniseFigure, FindsEveryFigureInEveryOrientationAnywhere) {
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        // Ten distinct figures, f in slot f mod 10.
        const int32_t slot = f % kWantedSlotCount;
        WantedSlots wanted{};
        for (int32_t q = 0; q < kWantedSlotCount; ++q) {
            wanted[q] = q == slot ? f : (f + q) % kFigureCount + 1;
        }
        for (int32_t symmetry = 0; symmetry < 8; ++symmetry) {
            const Sticks corner = oriented(figureSticks(f), symmetry);
            int32_t maxColumn = 0, maxRow = 0;
            for (const StickPlace& s : corner) {
                maxColumn = std::max(maxColumn, s.column + s.column % 2);
                maxRow = std::max(maxRow, s.row + s.row % 2);
            }
            for (const Sticks& placed :
                 {corner, moved(corner, 14 - maxColumn, 14 - maxRow),
                  moved(corner, (14 - maxColumn) / 4 * 2, (14 - maxRow) / 4 * 2)}) {
                EXPECT_EQ(RecogniseFigure(boardWith(placed), wanted), slot)
                    << "figure " << f << " orientation " << symmetry;
            }
        }
    }
}

TEST(RecogniseFigure, UnwantedFiguresAndNonFiguresGiveMinusOne) {
    for (int32_t f = 1; f <= kFigureCount; ++f) {
        WantedSlots wanted{};
        for (int32_t q = 0; q < kWantedSlotCount; ++q) {
            wanted[q] = (f + q) % kFigureCount + 1;  // all but f
        }
        EXPECT_EQ(RecogniseFigure(boardWith(moved(figureSticks(f), 6, 4)), wanted), -1) << f;
    }
    // Four sticks of figure 2 and one far away: figure 2's places minus one do not count.
    WantedSlots all{};
    for (int32_t q = 0; q < kWantedSlotCount; ++q) {
        all[q] = q + 1;
    }
    EXPECT_EQ(RecogniseFigure(boardWith({{1, 0}, {0, 1}, {0, 3}, {0, 5}, {13, 14}}), all), -1);
}

TEST(RecogniseFigure, EmptyAndInvalidSlotsAreSkippedAndTheLowestSlotWins) {
    const Board board = boardWith(moved(figureSticks(11), 2, 2));
    WantedSlots wanted{};
    EXPECT_EQ(RecogniseFigure(board, wanted), -1);
    wanted = {0, 0, -3, 56, 0, 0, 0, 0, 0, 11};
    EXPECT_EQ(RecogniseFigure(board, wanted), 9);
    wanted = {0, 0, 0, 0, 11, 0, 0, 11, 0, 0};
    EXPECT_EQ(RecogniseFigure(board, wanted), 4);
}

}  // namespace
}  // namespace plendor
