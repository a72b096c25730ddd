// The deal, the new-game animation, the game states and the tool-bar and timer handlers.
#include <gtest/gtest.h>

#include <set>

#include "core/game.h"
#include "tests/core/figuretools.h"
#include "tests/core/recordingview.h"

namespace plendor {
namespace {

using testing::boardWith;
using testing::figureSticks;
using testing::moved;
using testing::RecordingView;
using Log = std::vector<std::string>;

// The same field as in the board tests; press positions come from PlaceCentre with it.
constexpr FieldGeometry kGeometry = FieldGeometry::fromPitch(48, 100, 50);

// The view records each call as a log line and answers questions from its answers queue. The game
// gets a seed source that always returns 12345, which NewGame's deal is checked against. The
// fixture then deals seed 99, so each test starts from a known board and reserve.
struct GameFixture {
    RecordingView view;
    PlendorGame game{view, [] { return 12345u; }};
    GameFixture() {
        // Set after the game is built, because the game is constructed with the view.
        view.game = &game;
        game.DealGame(99);
    }
    // Takes up the first stick of the board (column-major) with a press at its centre.
    std::optional<StickPlace> pressOnFirstStick() {
        // Returns from the first pass of the loop; sticksOf scans column by column, row inside, so
        // this is the board's first stick in that order. An empty board gives nullopt.
        for (const auto& s : testing::sticksOf(game.Board)) {
            const PixelPoint p = PlaceCentre(kGeometry, s);
            return game.MouseDown(kGeometry, p.x, p.y);
        }
        return std::nullopt;
    }
};

// The number 77 and gsLost are set before each deal so that the reset of score and state is seen.
// For each seed, deck places 1..55 hold each figure 1..55 once. Slot s holds deck[55 - s], so the
// ten slots take deck[55] down to deck[46]. deck[45] is the start figure, placed moved by (6, 4),
// which makes 11 distinct figures and a reserve of 55 - 11 = 44.
TEST(DealGame, InvariantsHoldForManySeeds) {
    RecordingView view;
    PlendorGame game(view);
    for (uint32_t seed = 0; seed < 200; ++seed) {
        game.Score = 77;
        game.GameState = gsLost;
        game.DealGame(seed);
        std::set<int32_t> deck(game.FigureDeck.begin() + 1, game.FigureDeck.end());
        ASSERT_EQ(deck.size(), 55u);
        ASSERT_EQ(*deck.begin(), 1);
        ASSERT_EQ(*deck.rbegin(), 55);
        std::set<int32_t> eleven(game.WantedSlots.begin(), game.WantedSlots.end());
        eleven.insert(game.FigureDeck[45]);
        EXPECT_EQ(eleven.size(), 11u);
        EXPECT_EQ(eleven.count(0), 0u);
        for (int32_t s = 0; s < kWantedSlotCount; ++s) {
            EXPECT_EQ(game.WantedSlots[s], game.FigureDeck[55 - s]);
        }
        EXPECT_EQ(game.Board, boardWith(moved(figureSticks(game.FigureDeck[45]), 6, 4)));
        EXPECT_EQ(game.ReserveCount, 44);
        EXPECT_EQ(game.Score, 0);
        EXPECT_EQ(game.GameState, gsReady);
    }
    // Dealing only sets state; it draws, plays and asks nothing.
    EXPECT_TRUE(view.log.empty());
}

TEST(DealGame, SameSeedSameDealAndQuickSuccessiveDealsDiffer) {
    RecordingView view;
    PlendorGame a(view), b(view);
    a.DealGame(5);
    b.DealGame(5);
    // The same seed gives the same deck, so deals are repeatable.
    EXPECT_EQ(a.FigureDeck, b.FigureDeck);
    // Clock-seeded deals right after each other; a repeat of one deck is a 1 in 55! chance.
    a.DealGame();
    b.DealGame();
    EXPECT_NE(a.FigureDeck, b.FigureDeck);
    // Two seeds taken right after each other must differ too.
    EXPECT_NE(FreshDealSeed(), FreshDealSeed());
}

TEST(NewGame, ClearsShowsAndDealsWithTheExactSequence) {
    GameFixture f;
    // The empty slot is skipped when slots are cleared, but it is still filled in the new deal.
    f.game.WantedSlots[3] = 0;  // an empty slot is not cleared again
    const auto oldSticks = testing::sticksOf(f.game.Board);

    // The reference deals with 12345, the value of the fixture's seed source, so NewGame must deal
    // from that source.
    RecordingView reference;
    PlendorGame dealt(reference);
    dealt.DealGame(12345);

    // The expected order: each old stick is cleared with a 100 ms delay, then each non-empty slot
    // is emptied, then the ten slots are filled, then each new stick is placed after sound 5, and
    // last come score 0 and the reserve bar at 44.
    Log expected;
    for (const StickPlace& s : oldSticks) {
        expected.push_back("place " + std::to_string(s.column) + "," + std::to_string(s.row));
        expected.push_back("delay 100");
    }
    for (int32_t s = 0; s < 10; ++s) {
        if (s != 3) {
            expected.push_back("slot " + std::to_string(s) + "=0");
            expected.push_back("delay 100");
        }
    }
    for (int32_t s = 0; s < 10; ++s) {
        expected.push_back("slot " + std::to_string(s) + "=" +
                           std::to_string(dealt.WantedSlots[s]));
        expected.push_back("delay 100");
    }
    for (const StickPlace& s : testing::sticksOf(dealt.Board)) {
        expected.push_back("sound 5");
        expected.push_back("place " + std::to_string(s.column) + "," + std::to_string(s.row));
    }
    expected.push_back("score 0");
    expected.push_back("bar 44");

    f.game.NewGame();
    EXPECT_EQ(f.view.log, expected);
    EXPECT_EQ(f.game.FigureDeck, dealt.FigureDeck);
    EXPECT_EQ(f.game.Board, dealt.Board);
}

// The four inputs the state table reacts to: the two tool-bar buttons, the pause button and a
// press on a stick.
enum class Event { Start, Pause, Rabbit, Press };

struct StateCase {
    const char* name;
    GameState from;
    Event event;
    // 0 queues no answer; the other rows answer kAnswerYes or kAnswerNo.
    int32_t answer;  // to message 4, when asked
    GameState to;
    bool asks;
    bool newGame;
    bool quiet;  // nothing drawn, played or asked
};

// Every row of the game-state table, and the events that must leave a state alone.
TEST(GameStates, Transitions) {
    // Start and Rabbit deal at once from ready, won or lost, but from playing they ask message 4
    // and deal only on yes. Pause swaps playing and paused. A press from ready or paused leads to
    // playing. Won and lost ignore press and pause, and paused ignores Start.
    const StateCase cases[] = {
        {"ready start", gsReady, Event::Start, 0, gsReady, false, true, false},
        {"won start", gsWon, Event::Start, 0, gsReady, false, true, false},
        {"lost start", gsLost, Event::Start, 0, gsReady, false, true, false},
        {"paused start", gsPaused, Event::Start, 0, gsPaused, false, false, true},
        {"playing start yes", gsPlaying, Event::Start, kAnswerYes, gsReady, true, true, false},
        {"playing start no", gsPlaying, Event::Start, kAnswerNo, gsPlaying, true, false, false},
        {"ready rabbit", gsReady, Event::Rabbit, 0, gsReady, false, true, false},
        {"won rabbit", gsWon, Event::Rabbit, 0, gsReady, false, true, false},
        {"lost rabbit", gsLost, Event::Rabbit, 0, gsReady, false, true, false},
        {"paused rabbit", gsPaused, Event::Rabbit, 0, gsPaused, false, false, false},
        {"playing rabbit yes", gsPlaying, Event::Rabbit, kAnswerYes, gsReady, true, true, false},
        {"playing rabbit no", gsPlaying, Event::Rabbit, kAnswerNo, gsPlaying, true, false, false},
        {"playing pause", gsPlaying, Event::Pause, 0, gsPaused, false, false, false},
        {"paused pause", gsPaused, Event::Pause, 0, gsPlaying, false, false, false},
        {"ready pause", gsReady, Event::Pause, 0, gsReady, false, false, true},
        {"won pause", gsWon, Event::Pause, 0, gsWon, false, false, true},
        {"lost pause", gsLost, Event::Pause, 0, gsLost, false, false, true},
        {"ready press", gsReady, Event::Press, 0, gsPlaying, false, false, false},
        {"playing press", gsPlaying, Event::Press, 0, gsPlaying, false, false, false},
        {"paused press", gsPaused, Event::Press, 0, gsPlaying, false, false, false},
        {"won press", gsWon, Event::Press, 0, gsWon, false, false, true},
        {"lost press", gsLost, Event::Press, 0, gsLost, false, false, true},
    };
    for (const StateCase& c : cases) {
        GameFixture f;
        f.game.GameState = c.from;
        // Score 40 and reserve 30 mark the state before the event; a new deal resets them to 0 and
        // 44.
        f.game.Score = 40;
        f.game.ReserveCount = 30;
        const bool rabbitBefore = f.game.RabbitMode;
        if (c.answer != 0) {
            f.view.answers.push_back(c.answer);
        }
        switch (c.event) {
            case Event::Start:
                f.game.StartBtnClick();
                break;
            case Event::Pause:
                f.game.PauseBtnClick();
                break;
            case Event::Rabbit:
                f.game.RabbitBtnClick();
                break;
            case Event::Press:
                f.pressOnFirstStick();
                break;
        }
        EXPECT_EQ(f.game.GameState, c.to) << c.name;
        EXPECT_EQ(f.view.count("ask 4"), c.asks ? 1 : 0) << c.name;
        // A new game deals again: reserve and score start over.
        EXPECT_EQ(f.game.ReserveCount, c.newGame ? 44 : 30) << c.name;
        EXPECT_EQ(f.game.Score, c.newGame ? 0 : 40) << c.name;
        if (c.event == Event::Rabbit) {
            // The rule set changes only with a new deal, so an answer of no or a paused game
            // leaves RabbitMode as it was.
            EXPECT_EQ(f.game.RabbitMode, c.newGame ? !rabbitBefore : rabbitBefore) << c.name;
        }
        // Quiet rows must leave the log empty; every other row must record something.
        EXPECT_EQ(f.view.log.empty(), c.quiet) << c.name;
    }
}

// Each tick adds 1 to the score and shows it only in the playing state; in every other state three
// ticks leave score 0 and an empty log.
TEST(GameStates, TimerChargesOnlyWhilePlaying) {
    for (const GameState state : {gsReady, gsPlaying, gsWon, gsLost, gsPaused}) {
        GameFixture f;
        f.game.GameState = state;
        for (int32_t tick = 0; tick < 3; ++tick) {
            f.game.Timer1Timer();
        }
        EXPECT_EQ(f.game.Score, state == gsPlaying ? 3 : 0) << int(state);
        EXPECT_EQ(f.view.log, state == gsPlaying ? Log({"score 1", "score 2", "score 3"}) : Log{});
    }
}

// Pausing redraws all 225 indices of the 15 by 15 grid, stick places or not, column by column:
// (0,0), then (0,1), through to (14,14).
TEST(GameStates, PauseAndResumeRedrawEveryIndex) {
    GameFixture f;
    f.game.GameState = gsPlaying;
    f.game.PauseBtnClick();
    ASSERT_EQ(f.view.log.size(), 225u);
    EXPECT_EQ(f.view.log.front(), "place 0,0");
    EXPECT_EQ(f.view.log[1], "place 0,1");
    EXPECT_EQ(f.view.log.back(), "place 14,14");
    f.view.log.clear();
    // A press while paused only resumes; a second press takes a stick.
    EXPECT_FALSE(f.pressOnFirstStick());
    EXPECT_EQ(f.view.log.size(), 225u);
    EXPECT_EQ(f.game.GameState, gsPlaying);
    EXPECT_FALSE(f.game.Dragging);
    EXPECT_TRUE(f.pressOnFirstStick());
    EXPECT_TRUE(f.game.Dragging);
}

// On yes, the tool bar and the window are refreshed right after the question and before any line
// of the new deal.
TEST(GameStates, GiveUpQuestionAnsweredYesRefreshesBeforeTheNewGame) {
    GameFixture f;
    f.game.GameState = gsPlaying;
    f.game.StartBtnClick();
    ASSERT_GE(f.view.log.size(), 3u);
    EXPECT_EQ(Log(f.view.log.begin(), f.view.log.begin() + 3), Log({"ask 4", "toolbar", "window"}));
}

// In the ready state each click deals a new game with the other rules: the button look, then the
// high-score list for those rules, then the tool bar.
TEST(RabbitButton, SwitchesRulesAndHighScoreList) {
    GameFixture f;
    EXPECT_TRUE(f.game.RabbitMode);  // a first start plays by the rabbit rules
    f.game.RabbitBtnClick();
    EXPECT_FALSE(f.game.RabbitMode);
    ASSERT_GE(f.view.log.size(), 3u);
    EXPECT_EQ(Log(f.view.log.begin(), f.view.log.begin() + 3),
              Log({"rabbit button up", "list hsa", "toolbar"}));
    f.view.log.clear();
    f.game.RabbitBtnClick();
    EXPECT_TRUE(f.game.RabbitMode);
    EXPECT_EQ(Log(f.view.log.begin(), f.view.log.begin() + 3),
              Log({"rabbit button down", "list hsb", "toolbar"}));
}

// When the click deals nothing, only the button is set back to down, which matches the unchanged
// RabbitMode; board, slots and state stay the same. From playing the question comes first and is
// answered no.
TEST(RabbitButton, ClickThatChangesNothingResetsTheButtonLook) {
    struct Case {
        GameState state;
        Log expected;
    };
    for (const Case& c : {Case{gsPaused, {"rabbit button down"}},
                          Case{gsPlaying, {"ask 4", "rabbit button down"}}}) {
        GameFixture f;
        f.game.GameState = c.state;
        f.view.answers.push_back(kAnswerNo);
        const plendor::Board board = f.game.Board;
        const plendor::WantedSlots slots = f.game.WantedSlots;
        f.game.RabbitBtnClick();
        EXPECT_EQ(f.view.log, c.expected);
        EXPECT_TRUE(f.game.RabbitMode);
        EXPECT_EQ(f.game.Board, board);
        EXPECT_EQ(f.game.WantedSlots, slots);
        EXPECT_EQ(f.game.GameState, c.state);
    }
}

// The score is held to -9999..99999 and the result is stored in Score. The cases include both
// int32 extremes and a value inside the range that must pass through unchanged.
TEST(ClampScore, WritesTheClampedValueBack) {
    struct Case {
        int32_t score, clamped;
    };
    GameFixture f;
    for (const Case c :
         {Case{0, 0}, Case{99999, 99999}, Case{100000, 99999}, Case{INT32_MAX, 99999},
          Case{-9999, -9999}, Case{-10000, -9999}, Case{INT32_MIN, -9999}, Case{-5, -5}}) {
        f.game.Score = c.score;
        EXPECT_EQ(f.game.ClampScore(), c.clamped);
        EXPECT_EQ(f.game.Score, c.clamped);
    }
    // The timer cannot push the score past the top.
    f.game.Score = 99999;
    f.game.GameState = gsPlaying;
    f.game.Timer1Timer();
    EXPECT_EQ(f.game.Score, 99999);
    EXPECT_EQ(f.view.log, Log({"score 99999"}));
}

}  // namespace
}  // namespace plendor
