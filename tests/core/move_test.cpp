// Taking a stick up, dragging it, and the drop rules with their costs, sounds and animations.
#include <gtest/gtest.h>

#include "core/game.h"
#include "tests/core/figuretools.h"
#include "tests/core/recordingview.h"

namespace plendor {
namespace {

using testing::boardWith;
using testing::LayOutGame;
using testing::RecordingView;
using Log = std::vector<std::string>;

// Same geometry as the keyboard test, so PlaceCentre turns a stick place into the pixel a mouse
// would press.
constexpr FieldGeometry kGeometry = FieldGeometry::fromPitch(48, 100, 50);

// Five vertical sticks in a line (figure 1). Moving the bottom one to (7, 4) forms figure 2;
// moving it to (6, 3) forms the line again, one place higher.
const testing::Sticks kLine = {{6, 5}, {6, 7}, {6, 9}, {6, 11}, {6, 13}};
constexpr StickPlace kBottom{6, 13};
constexpr StickPlace kHitPlace{7, 4};
constexpr StickPlace kMissPlace{6, 3};

// kFull wants figure 2 in slot 4 among others. kOnlyTwo wants nothing else, so a hit on it empties
// every slot. kSlots3And7Empty leaves slots 3 and 7 at 0 for the rabbit-miss penalty to fill.
constexpr WantedSlots kFull = {50, 51, 52, 53, 2, 54, 55, 49, 48, 47};
constexpr WantedSlots kOnlyTwo = {0, 0, 0, 0, 2, 0, 0, 0, 0, 0};
constexpr WantedSlots kSlots3And7Empty = {50, 51, 52, 0, 2, 54, 55, 0, 48, 47};

struct MoveFixture {
    RecordingView view;
    PlendorGame game{view};
    // The reserve defaults to 44, the value the refill and penalty expectations below start from.
    explicit MoveFixture(bool rabbit, WantedSlots slots = kFull, int32_t reserve = 44) {
        view.game = &game;
        LayOutGame(game, boardWith(kLine), slots, reserve, rabbit, gsReady);
    }
    // Returns what MouseDown returned: the place taken up, or nothing when no stick was taken.
    std::optional<StickPlace> press(StickPlace place) {
        const PixelPoint p = PlaceCentre(kGeometry, place);
        return game.MouseDown(kGeometry, p.x, p.y);
    }
    // Returns MouseMove's result, which the drag test reads as whether the carried stick turned.
    bool moveOver(StickPlace place) {
        const PixelPoint p = PlaceCentre(kGeometry, place);
        return game.MouseMove(kGeometry, p.x, p.y);
    }
    // The log of the release alone; nullopt drops the stick outside the board.
    Log drop(StickPlace from, std::optional<StickPlace> to) {
        // The press's own entries are cleared, so the result holds the release alone.
        press(from);
        view.log.clear();
        const PixelPoint p = to ? PlaceCentre(kGeometry, *to) : PixelPoint{0, 0};
        game.boxMouseUp(kGeometry, p.x, p.y);
        return view.log;
    }
};

// Concatenates part the given number of times, e.g. repeated(3, ...) for three flashes of a slot.
Log repeated(int32_t times, const Log& part) {
    Log out;
    for (int32_t n = 0; n < times; ++n) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Concatenates the pieces in order, to assemble an expected log from the fixed parts below.
Log joined(std::initializer_list<Log> parts) {
    Log out;
    for (const Log& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// A plain put draws the place and then sounds. A rejection sounds first, redraws (6,13) where the
// stick returns, then shows the new score.
const Log kPut = {"place 6,13", "sound 5"};
const Log kRejected = {"sound 6", "place 6,13", "score 33"};
const Log kHitPut = {"place 7,4", "sound 5"};
const Log kMissPut = {"place 6,3", "sound 5"};
// Tails that follow the put in the winning and losing cases.
const Log kWon = {"sound 1", "ask 1"};
const Log kLost = {"sound 2", "ask 9", "toolbar"};

struct DropCase {
    const char* name;
    bool rabbit;
    WantedSlots slots;
    int32_t reserve;
    int32_t startScore;
    std::optional<StickPlace> to;
    Log expected;
    int32_t score;
    GameState state;
    WantedSlots slotsAfter;
    int32_t reserveAfter;
};

TEST(Drop, EveryOutcomeOfTheCostTable) {
    // A normal hit with reserve stops the timer and flashes slot 4 three times, between 0 and the
    // refill value 44 and between 0 and the old 2. It then sets 44, drops the bar to 43 and
    // restarts the timer.
    const Log normalRefill = joined({kHitPut,
                                     {"timer off", "sound 7"},
                                     repeated(3, {"slot 4=0", "delay 50", "slot 4=44", "delay 150",
                                                  "slot 4=0", "delay 50", "slot 4=2", "delay 150"}),
                                     {"slot 4=44", "score 11", "bar 43", "timer on"}});
    // As above with one stick of reserve: the refill value is 1 and the bar ends at 0.
    const Log lastRefill = joined({kHitPut,
                                   {"timer off", "sound 7"},
                                   repeated(3, {"slot 4=0", "delay 50", "slot 4=1", "delay 150",
                                                "slot 4=0", "delay 50", "slot 4=2", "delay 150"}),
                                   {"slot 4=1", "score 11", "bar 0", "timer on"}});
    // A normal miss adds its cost in five steps of 5 with a 100 delay before each: 5, 10, 15, 20,
    // 25.
    const Log normalMiss = joined({kMissPut,
                                   {"timer off", "sound 4"},
                                   {"delay 100", "score 5", "delay 100", "score 10", "delay 100",
                                    "score 15", "delay 100", "score 20", "delay 100", "score 25"},
                                   {"timer on"}});
    // The rabbit penalty flashes slot 3, the lowest empty one, three times between 0 and 44. It
    // then scores 55 and drops the bar to 43.
    const Log penalty = joined({kMissPut,
                                {"sound 7"},
                                repeated(3, {"slot 3=0", "delay 100", "slot 3=44", "delay 100"}),
                                {"score 55", "bar 43"}});
    // The penalty fills slot 3, ahead of slot 7, with 44. A refill puts 44, or the last 1, into
    // slot 4. A hit without reserve leaves slot 4 at 0, and a winning hit on kOnlyTwo leaves all
    // slots 0.
    WantedSlots filled = kSlots3And7Empty;
    filled[3] = 44;
    WantedSlots refilled = kFull;
    refilled[4] = 44;
    WantedSlots lastRefilled = kFull;
    lastRefilled[4] = 1;
    WantedSlots hitEmptied = kFull;
    hitEmptied[4] = 0;
    const WantedSlots none{};

    // The winning hits start from 100 and 20 and end at 111 and 75. At 99990 a rejection's 33
    // stops at 99999, and a miss reaches 99995 after one step and stays at 99999 for the other
    // four.
    const DropCase cases[] = {
        // Rejections cost 33 under both rules and put the stick back.
        {"outside", false, kFull, 44, 0, std::nullopt, kRejected, 33, gsPlaying, kFull, 44},
        {"outside rabbit", true, kFull, 44, 0, std::nullopt, kRejected, 33, gsPlaying, kFull, 44},
        {"occupied", false, kFull, 44, 0, StickPlace{6, 5}, kRejected, 33, gsPlaying, kFull, 44},
        {"splits", true, kFull, 44, 0, StickPlace{13, 14}, kRejected, 33, gsPlaying, kFull, 44},
        {"lattice point", false, kFull, 44, 0, StickPlace{6, 4}, kRejected, 33, gsPlaying, kFull,
         44},
        // Back where it came from: no cost and no recognition, though figure 1 is wanted here.
        {"same place", false, {1}, 44, 0, kBottom, kPut, 0, gsPlaying, {1}, 44},
        {"same place rabbit", true, kFull, 44, 0, kBottom, kPut, 0, gsPlaying, kFull, 44},
        // Normal rules.
        {"normal miss", false, kFull, 44, 0, kMissPlace, normalMiss, 25, gsPlaying, kFull, 44},
        {"normal hit", false, kFull, 44, 0, kHitPlace, normalRefill, 11, gsPlaying, refilled, 43},
        {"normal hit, last reserve", false, kFull, 1, 0, kHitPlace, lastRefill, 11, gsPlaying,
         lastRefilled, 0},
        {"normal hit, no reserve", false, kFull, 0, 0, kHitPlace,
         joined({kHitPut, {"slot 4=0", "sound 7", "score 11"}}), 11, gsPlaying, hitEmptied, 0},
        {"normal winning hit", false, kOnlyTwo, 0, 100, kHitPlace,
         joined(
             {kHitPut, {"slot 4=0", "sound 7", "score 111"}, kWon, {"highscore 111", "toolbar"}}),
         111, gsWon, none, 0},
        // Rabbit rules.
        {"rabbit hit", true, kFull, 44, 0, kHitPlace,
         joined({kHitPut, {"slot 4=0", "sound 7", "score 55"}}), 55, gsPlaying, hitEmptied, 44},
        {"rabbit winning hit", true, kOnlyTwo, 3, 20, kHitPlace,
         joined({kHitPut, {"slot 4=0", "sound 7", "score 75"}, kWon, {"highscore 75", "toolbar"}}),
         75, gsWon, none, 3},
        {"rabbit miss after the deal", true, kFull, 44, 0, kMissPlace, joined({kMissPut, kLost}), 0,
         gsLost, kFull, 44},
        {"rabbit miss fills the lowest empty slot", true, kSlots3And7Empty, 44, 0, kMissPlace,
         penalty, 55, gsPlaying, filled, 43},
        {"rabbit miss, no reserve", true, kSlots3And7Empty, 0, 0, kMissPlace,
         joined({kMissPut, kLost}), 0, gsLost, kSlots3And7Empty, 0},
        // The score stops at the top.
        {"score at the top",
         false,
         kFull,
         44,
         99990,
         std::nullopt,
         {"sound 6", "place 6,13", "score 99999"},
         99999,
         gsPlaying,
         kFull,
         44},
        {"miss near the top", false, kFull, 44, 99990, kMissPlace,
         joined({kMissPut,
                 {"timer off", "sound 4", "delay 100", "score 99995", "delay 100", "score 99999",
                  "delay 100", "score 99999", "delay 100", "score 99999", "delay 100",
                  "score 99999", "timer on"}}),
         99999, gsPlaying, kFull, 44},
    };
    for (const DropCase& c : cases) {
        // A fresh fixture per case; the start score is set after the layout, so the drop starts
        // from the case's own score.
        MoveFixture f(c.rabbit, c.slots, c.reserve);
        f.game.Score = c.startScore;
        EXPECT_EQ(f.drop(kBottom, c.to), c.expected) << c.name;
        EXPECT_EQ(f.game.Score, c.score) << c.name;
        EXPECT_EQ(f.game.GameState, c.state) << c.name;
        EXPECT_EQ(f.game.WantedSlots, c.slotsAfter) << c.name;
        EXPECT_EQ(f.game.ReserveCount, c.reserveAfter) << c.name;
        EXPECT_FALSE(f.game.Dragging) << c.name;
        // Sums every board cell: whatever the outcome, all five sticks are still on the board,
        // none lost or doubled.
        int32_t sticks = 0;
        for (const auto& column : f.game.Board) {
            for (int32_t v : column) {
                sticks += v;
            }
        }
        EXPECT_EQ(sticks, 5) << c.name;
        // The stick is back on (6,13) after a rejection or a drop on its own place. The front
        // check also covers the score-at-the-top case, whose log starts with the rejection sound
        // but is not kRejected.
        const bool stayed =
            c.expected == kRejected || c.expected.front() == "sound 6" || c.to == kBottom;
        EXPECT_EQ(f.game.Board[6][13], stayed ? 1 : 0) << c.name;
    }
}

// A press on a stick sounds and redraws the emptied place. It also moves a ready game to playing
// and starts both DragFrom and DragOver at the pressed place.
TEST(Press, TakesTheStickUpAndStartsTheGame) {
    MoveFixture f(false);
    EXPECT_EQ(f.press(kBottom), kBottom);
    EXPECT_EQ(f.view.log, Log({"sound 5", "place 6,13"}));
    EXPECT_TRUE(f.game.Dragging);
    EXPECT_EQ(f.game.GameState, gsPlaying);
    EXPECT_EQ(f.game.Board[6][13], 0);
    EXPECT_EQ(f.game.DragFrom, kBottom);
    EXPECT_EQ(f.game.DragOver, kBottom);
}

// Each case must return nothing, log nothing and leave the state and the board as laid out.
TEST(Press, MissingAStickOrAFrozenGameTakesNothing) {
    struct Case {
        const char* name;
        GameState state;
        PixelPoint point;
    };
    const PixelPoint stick = PlaceCentre(kGeometry, kBottom);
    const Case cases[] = {
        {"empty place", gsPlaying, PlaceCentre(kGeometry, {7, 4})},
        {"lattice point", gsPlaying, PlaceCentre(kGeometry, {6, 12})},
        {"outside", gsReady, {5, 5}},
        {"won", gsWon, stick},
        {"lost", gsLost, stick},
    };
    for (const Case& c : cases) {
        MoveFixture f(false);
        f.game.GameState = c.state;
        EXPECT_FALSE(f.game.MouseDown(kGeometry, c.point.x, c.point.y)) << c.name;
        EXPECT_TRUE(f.view.log.empty()) << c.name;
        EXPECT_FALSE(f.game.Dragging) << c.name;
        EXPECT_EQ(f.game.GameState, c.state) << c.name;
        EXPECT_EQ(f.game.Board, boardWith(kLine)) << c.name;
    }
}

// While dragging, a press on another stick (6,11) is ignored and that stick stays put; the later
// release still ends with five sticks.
TEST(Press, SecondPressDuringADragTakesNoSecondStick) {
    MoveFixture f(false);
    f.press(kBottom);
    f.view.log.clear();
    EXPECT_FALSE(f.press({6, 11}));
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_EQ(f.game.Board[6][11], 1);
    EXPECT_EQ(f.game.DragFrom, kBottom);
    const PixelPoint p = PlaceCentre(kGeometry, kMissPlace);
    f.game.boxMouseUp(kGeometry, p.x, p.y);
    EXPECT_EQ(testing::sticksOf(f.game.Board).size(), 5u);
}

// Starting a new game while dragging ends the drag, so the release that follows logs nothing and
// leaves the new deal unchanged.
TEST(Press, NewGameDuringADragDropsTheStickInHand) {
    MoveFixture f(false);
    f.press(kBottom);
    f.game.StartBtnClick();  // asks, answered Yes
    EXPECT_FALSE(f.game.Dragging);
    const Board dealt = f.game.Board;
    f.view.log.clear();
    const PixelPoint p = PlaceCentre(kGeometry, kMissPlace);
    f.game.boxMouseUp(kGeometry, p.x, p.y);
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_EQ(f.game.Board, dealt);
    EXPECT_EQ(testing::sticksOf(f.game.Board).size(), 5u);
}

// A turn happens only when the hovered place's orientation differs from the last one, occupied
// places included. A move off the board keeps DragOver, and each turn adds one log entry.
TEST(Drag, SpriteTurnsOncePerCrossingToTheOtherOrientation) {
    MoveFixture f(false);
    // Before any press, a move reports no turn.
    EXPECT_FALSE(f.moveOver({7, 12}));  // not dragging yet
    f.press(kBottom);
    f.view.log.clear();
    struct Step {
        std::optional<StickPlace> place;  // nullopt: off the board
        bool turns;
        StickPlace dragOver;
    };
    const Step steps[] = {
        {kBottom, false, kBottom},            // where it came from
        {StickPlace{6, 11}, false, {6, 11}},  // occupied, same orientation
        {StickPlace{7, 12}, true, {7, 12}},   // empty, horizontal
        {StickPlace{7, 12}, false, {7, 12}},  // still there
        {StickPlace{9, 12}, false, {9, 12}},
        {std::nullopt, false, {9, 12}},    // off the board keeps the last place
        {StickPlace{6, 9}, true, {6, 9}},  // occupied, vertical
    };
    for (const Step& s : steps) {
        const bool turned = s.place ? f.moveOver(*s.place) : f.game.MouseMove(kGeometry, 1, 1);
        EXPECT_EQ(turned, s.turns);
        EXPECT_EQ(f.game.DragOver, s.dragOver);
    }
    EXPECT_EQ(f.view.log, Log({"sound 3", "sound 3"}));
}

// A release with no stick taken up logs nothing and leaves the board as laid out.
TEST(Drop, ReleaseWithoutATakenStickDoesNothing) {
    MoveFixture f(false);
    const PixelPoint p = PlaceCentre(kGeometry, kMissPlace);
    f.game.boxMouseUp(kGeometry, p.x, p.y);
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_EQ(f.game.Board, boardWith(kLine));
}

}  // namespace
}  // namespace plendor
