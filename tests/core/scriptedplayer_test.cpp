// Whole games played by the solver through presses and releases at pixel positions.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/solver.h"
#include "tests/core/recordingview.h"

namespace plendor {
namespace {

constexpr FieldGeometry kGeometry = FieldGeometry::fromPitch(52, 64, 40);

struct ScriptedPlayer {
    testing::RecordingView view;
    PlendorGame game{view};

    explicit ScriptedPlayer(bool rabbit, uint32_t seed) {
        view.game = &game;
        game.RabbitMode = rabbit;
        game.DealGame(seed);
    }

    // Drags the stick from one place to another, passing over the place halfway.
    void play(const Move& move) {
        const PixelPoint from = PlaceCentre(kGeometry, {move.fromColumn, move.fromRow});
        const PixelPoint to = PlaceCentre(kGeometry, {move.toColumn, move.toRow});
        ASSERT_TRUE(game.MouseDown(kGeometry, from.x, from.y));
        game.MouseMove(kGeometry, (from.x + to.x) / 2, (from.y + to.y) / 2);
        game.MouseMove(kGeometry, to.x, to.y);
        game.boxMouseUp(kGeometry, to.x, to.y);
        ++moves;
    }

    bool running() const { return game.GameState == gsReady || game.GameState == gsPlaying; }

    int32_t moves = 0;
};

TEST(ScriptedPlayer, WinsAWholeGameUnderTheNormalRules) {
    for (uint32_t seed : {1u, 2026u}) {
        ScriptedPlayer player(false, seed);
        int32_t figures = 0;
        while (player.running()) {
            const std::vector<Move> path =
                ShortestPathToAnyWanted(player.game.Board, player.game.WantedSlots);
            ASSERT_FALSE(path.empty());
            const int32_t formedBefore = player.view.count("sound 7");
            for (const Move& move : path) {
                player.play(move);
            }
            // Only the last move of a path forms a wanted figure.
            ASSERT_EQ(player.view.count("sound 7"), formedBefore + 1);
            ++figures;
            ASSERT_LE(figures, 54);
        }
        const int32_t misses = player.view.count("sound 4");
        EXPECT_EQ(player.game.GameState, gsWon);
        EXPECT_EQ(figures, 54);
        EXPECT_EQ(player.view.count("sound 6"), 0);
        EXPECT_EQ(misses, player.moves - 54);
        EXPECT_EQ(player.game.Score, 54 * 11 + misses * 25);
        EXPECT_EQ(player.game.ReserveCount, 0);
        EXPECT_EQ(player.game.WantedSlots, WantedSlots{});
        EXPECT_EQ(player.view.count("ask 1"), 1);
        EXPECT_EQ(player.view.log.back(), "toolbar");
        EXPECT_EQ(player.view.log[player.view.log.size() - 2],
                  "highscore " + std::to_string(player.game.Score));
    }
}

// Every counted move must form a wanted figure: the player takes a one-move path when there is
// one and otherwise makes the first move of the shortest path, a miss.
TEST(ScriptedPlayer, PlaysTheRabbitRulesUntilWonOrLost) {
    int32_t won = 0, lost = 0;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        ScriptedPlayer player(true, seed);
        int32_t hits = 0, penalties = 0;
        while (player.running()) {
            const std::vector<Move> path =
                ShortestPathToAnyWanted(player.game.Board, player.game.WantedSlots);
            ASSERT_FALSE(path.empty());
            const int32_t emptyBefore = static_cast<int32_t>(
                std::count(player.game.WantedSlots.begin(), player.game.WantedSlots.end(), 0));
            const int32_t reserveBefore = player.game.ReserveCount;
            player.play(path.front());
            if (path.size() == 1) {
                ++hits;
            } else if (player.running()) {
                ++penalties;
                ASSERT_GT(emptyBefore, 0);
                ASSERT_EQ(player.game.ReserveCount, reserveBefore - 1);
            } else {
                // Lost: no free slot, or no reserve to cover the miss.
                ASSERT_TRUE(emptyBefore == 0 || reserveBefore == 0);
            }
        }
        EXPECT_EQ(player.view.count("sound 6"), 0);
        EXPECT_EQ(player.view.count("sound 7"), hits + penalties);
        EXPECT_EQ(player.game.Score, 55 * (hits + penalties));
        if (player.game.GameState == gsWon) {
            ++won;
            EXPECT_EQ(player.game.WantedSlots, WantedSlots{});
            EXPECT_EQ(hits, 10 + penalties);
            EXPECT_EQ(player.view.count("highscore " + std::to_string(player.game.Score)), 1);
        } else {
            ++lost;
            ASSERT_EQ(player.game.GameState, gsLost);
            EXPECT_EQ(player.view.count("ask 9"), 1);
            EXPECT_EQ(player.view.log.back(), "toolbar");
            for (const std::string& entry : player.view.log) {
                EXPECT_NE(entry.rfind("highscore", 0), 0u);
            }
        }
    }
    // Both endings occur among these deals.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

}  // namespace
}  // namespace plendor
