// The keyboard cursor: its steps between stick places, and whole moves made with keys through the
// same press, move and release as the mouse, with their board, costs and sounds.
#include <gtest/gtest.h>

#include <queue>
#include <set>

#include "core/keyboardplay.h"
#include "tests/core/figuretools.h"
#include "tests/core/recordingview.h"

namespace plendor {
namespace {

using testing::boardWith;
using testing::LayOutGame;
using testing::RecordingView;
using Log = std::vector<std::string>;

}  // namespace

// GoogleTest prints a value in a failed comparison through a PrintTo overload for its type when
// one is found, so StickPlace mismatches in EXPECT_EQ read as column,row, e.g. 6,13.
void PrintTo(const StickPlace& p, std::ostream* out) {
    *out << p.column << "," << p.row;
}

namespace {

// Builds the same column,row form used inside the log entries, so expected strings such as "redraw
// 6,13" or "move 7,12 turned" can be written literally.
std::string text(StickPlace p) {
    return std::to_string(p.column) + "," + std::to_string(p.row);
}

// Writes the window's part into the game's log, so the order of both can be checked.
class RecordingCursorView : public CursorView {
public:
    // Keeps a reference, not a copy. The fixture hands it the RecordingView's log, so cursor
    // entries and the game's own entries interleave in one vector in call order, and that log must
    // outlive this view.
    explicit RecordingCursorView(Log& log) : log_(log) {}
    void RedrawPlace(StickPlace p) override { log_.push_back("redraw " + text(p)); }
    void ShowCarried(StickPlace p) override { log_.push_back("show " + text(p)); }
    void MoveCarried(StickPlace p, bool turned) override {
        // The suffix appears only when the carried stick changed orientation on this move, e.g.
        // stepping from standing (6,13) to lying (7,12) logs "move 7,12 turned".
        log_.push_back("move " + text(p) + (turned ? " turned" : ""));
    }
    void HideCarried() override { log_.push_back("hide"); }

private:
    Log& log_;
};

// Figure 1, five standing sticks in a line; the cursor starts on the top one, (6, 5). The bottom
// one moved to (7, 4) forms figure 2, a wanted one; moved to (6, 3) it forms no wanted figure.
const testing::Sticks kLine = {{6, 5}, {6, 7}, {6, 9}, {6, 11}, {6, 13}};
// Index 4 holds 2, the figure the hit move makes, so a recognised hit is reported for slot 4.
constexpr WantedSlots kFull = {50, 51, 52, 53, 2, 54, 55, 49, 48, 47};

// Members are built in declaration order, and each takes a reference to one built before it: the
// game to the view, the cursor view to the view's log, the keyboard to the game and the cursor
// view. Reordering them would hand out references to objects not yet built.
struct KeyFixture {
    RecordingView view;
    PlendorGame game{view};
    RecordingCursorView cursorView{view.log};
    KeyboardPlay keys{game, cursorView};

    explicit KeyFixture(bool rabbit = false, GameState state = gsReady) {
        // The view learns of the game only after both exist, since the game itself was built from
        // the view.
        view.game = &game;
        // Each fixture lays out the kLine board with kFull slots; rabbit and state pick the rules
        // and the starting game state, e.g. gsPaused or gsLost for the cases that test those.
        LayOutGame(game, boardWith(kLine), kFull, kReserveAfterDeal, rabbit, state);
    }

    // Keys as letters: L R U D the arrows, T Space or Enter, E Escape, M a mouse press on the
    // field; a number after a letter repeats it.
    void type(const std::string& keys) {
        // Example: "D D8 T" presses D once, D eight times, then T; spaces only separate groups and
        // are skipped.
        for (size_t i = 0; i < keys.size(); ++i) {
            const char key = keys[i];
            if (key == ' ') {
                continue;
            }
            size_t end = i + 1;
            // Collects every digit after the letter so counts above 9 work, e.g. "U10" gives ten
            // Up presses.
            while (end < keys.size() && std::isdigit(static_cast<unsigned char>(keys[end]))) {
                ++end;
            }
            const int times = end > i + 1 ? std::stoi(keys.substr(i + 1, end - i - 1)) : 1;
            // Moves i onto the last digit, so the loop's ++i lands on the next letter rather than
            // reading digits as keys.
            i = end - 1;
            for (int n = 0; n < times; ++n) {
                press(key);
            }
        }
    }
    // Maps one letter to one KeyboardPlay call; M goes through Hide, not a game MouseDown, so only
    // the keyboard's side of a mouse press is exercised.
    void press(char key) {
        switch (key) {
            case 'L':
                keys.Arrow(Heading::Left);
                break;
            case 'R':
                keys.Arrow(Heading::Right);
                break;
            case 'U':
                keys.Arrow(Heading::Up);
                break;
            case 'D':
                keys.Arrow(Heading::Down);
                break;
            case 'T':
                keys.TakeOrPut();
                break;
            case 'E':
                keys.PutBack();
                break;
            case 'M':
                keys.Hide();
                break;
            default:
                // An unknown letter marks the test failed and returns from this press; the
                // remaining keys are still pressed.
                FAIL() << "no key " << key;
        }
    }
    // Keeps only the sound entries, in order: rfind at position 0 tests for the "sound " prefix,
    // and substr(6) skips those six characters, so "sound 5" gives 5.
    std::vector<int32_t> sounds() const {
        std::vector<int32_t> out;
        for (const std::string& entry : view.log) {
            if (entry.rfind("sound ", 0) == 0) {
                out.push_back(std::stoi(entry.substr(6)));
            }
        }
        return out;
    }
};

// Builds a sound list with a run of turn sounds in the middle, e.g. withTurns({kSoundPut}, 9,
// {kSoundPut, kSoundFigure}) gives put, nine turns, put, figure: nine Up steps that each switch
// between standing and lying places.
std::vector<int32_t> withTurns(std::vector<int32_t> before, int turns, std::vector<int32_t> after) {
    before.insert(before.end(), turns, kSoundTurn);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

constexpr Heading kHeadings[] = {Heading::Left, Heading::Right, Heading::Up, Heading::Down};

// Runs a breadth-first search from each place over all four arrow steps; besides reachability it
// checks that no step ever lands off the set of stick places.
TEST(KeyCursorSteps, EveryPlaceIsReachableFromEveryPlace) {
    const std::vector<StickPlace> places = testing::allStickPlaces();
    ASSERT_EQ(places.size(), 112u);
    for (const StickPlace start : places) {
        // Keyed by a (column, row) pair so std::set can order places; the start counts as seen
        // before any step is taken.
        std::set<std::pair<int32_t, int32_t>> seen{{start.column, start.row}};
        std::queue<StickPlace> open;
        open.push(start);
        while (!open.empty()) {
            const StickPlace p = open.front();
            open.pop();
            for (const Heading h : kHeadings) {
                const StickPlace next = StepFrom(p, h);
                // ASSERT ends the whole test at the first step that leaves the stick places,
                // printing the place stepped from.
                ASSERT_TRUE(isStickPlace(next.column, next.row)) << text(p);
                // insert reports false for a place already reached, so each place is queued once
                // and the search ends.
                if (seen.insert({next.column, next.row}).second) {
                    open.push(next);
                }
            }
        }
        // EXPECT rather than ASSERT, so every start place that fails to reach all the others is
        // reported.
        EXPECT_EQ(seen.size(), 112u) << "from " << text(start);
    }
}

TEST(KeyCursorSteps, StepsInTheMiddleAndAtTheEdges) {
    const struct {
        StickPlace from;
        Heading heading;
        StickPlace to;
    } cases[] = {
        // Along the row, one lattice unit, the same way round.
        {{7, 6}, Heading::Right, {9, 6}},
        {{7, 6}, Heading::Left, {5, 6}},
        {{6, 7}, Heading::Right, {8, 7}},
        // Into the next row: a lying place to the standing one at its left end...
        {{7, 6}, Heading::Down, {6, 7}},
        {{7, 6}, Heading::Up, {6, 5}},
        // ... a standing one to the lying one going right from its end ...
        {{6, 7}, Heading::Down, {7, 8}},
        {{6, 7}, Heading::Up, {7, 6}},
        {{0, 1}, Heading::Down, {1, 2}},
        // ... or going left at the right edge, where nothing lies to the right.
        {{14, 7}, Heading::Down, {13, 8}},
        {{14, 7}, Heading::Up, {13, 6}},
        {{1, 0}, Heading::Down, {0, 1}},
        // At the edge of the board the cursor stays.
        {{1, 0}, Heading::Left, {1, 0}},
        {{1, 0}, Heading::Up, {1, 0}},
        {{13, 14}, Heading::Right, {13, 14}},
        {{13, 14}, Heading::Down, {13, 14}},
        {{0, 13}, Heading::Left, {0, 13}},
        {{14, 13}, Heading::Right, {14, 13}},
        {{14, 1}, Heading::Up, {13, 0}},
    };
    // The heading prints as its integer value.
    for (const auto& c : cases) {
        EXPECT_EQ(StepFrom(c.from, c.heading), c.to)
            << text(c.from) << " heading " << static_cast<int>(c.heading);
    }
}

// Checks from every place that Up reverses Down and that two Downs keep the column and add 2 to
// the row, e.g. (7,6) down to (6,7) down to (7,8).
TEST(KeyCursorSteps, UpUndoesDownAndTwoStepsGoStraight) {
    for (const StickPlace p : testing::allStickPlaces()) {
        const StickPlace down = StepFrom(p, Heading::Down);
        // A bottom-row place has Down stay put. At column kBoardSize - 1, Down goes left, e.g.
        // (14,7) to (13,8), and Up from (13,8) leads to (12,7), not back.
        if (down == p || p.column == kBoardSize - 1) {
            continue;  // the bottom row, and the right edge that steps back left
        }
        EXPECT_EQ(StepFrom(down, Heading::Up), p) << text(p);
        const StickPlace twice = StepFrom(down, Heading::Down);
        // Skipped when the second Down stays put at the bottom.
        if (twice != down) {
            EXPECT_EQ(twice, (StickPlace{p.column, p.row + 2})) << text(p);
        }
    }
}

// One scripted key sequence. It gives the rules and game state to start in and the keys as type()
// letters. Then come the board, score, sounds, state, cursor place and carrying flag expected
// after them.
struct KeyCase {
    const char* name;
    bool rabbit;
    GameState startState;
    const char* keys;
    testing::Sticks sticks;
    int32_t score;
    std::vector<int32_t> sounds;
    GameState state;
    StickPlace cursor;
    bool carrying;
};

TEST(KeyboardPlay, KeySequencesPlayByTheRules) {
    // hit and miss are kLine with the bottom stick (6,13) moved to (7,4) or (6,3); inHand is kLine
    // with that stick lifted.
    const testing::Sticks hit = {{6, 5}, {6, 7}, {6, 9}, {6, 11}, {7, 4}};
    const testing::Sticks miss = {{6, 3}, {6, 5}, {6, 7}, {6, 9}, {6, 11}};
    const testing::Sticks inHand = {{6, 5}, {6, 7}, {6, 9}, {6, 11}};
    // The first key only shows the cursor at its start (6,5), so "D9" moves eight steps: (7,6),
    // (6,7), (7,8), (6,9), (7,10), (6,11), (7,12), (6,13). From there U9 reaches (7,4), U10 (6,3)
    // and U2 (6,11). In "E D9 E" the cursor still ends at (6,13), so the first Escape does not
    // count as that first key.
    const KeyCase cases[] = {
        {"the first key only shows the cursor",
         false,
         gsReady,
         "T",
         kLine,
         0,
         {},
         gsReady,
         {6, 5},
         false},
        {"Space on a stick takes it up",
         false,
         gsReady,
         "D D8 T",
         inHand,
         0,
         {kSoundPut},
         gsPlaying,
         {6, 13},
         true},
        {"Space on an empty place takes nothing",
         false,
         gsReady,
         "R R T",
         kLine,
         0,
         {},
         gsReady,
         {8, 5},
         false},
        {"put down on its own place costs nothing",
         false,
         gsReady,
         "D9 T T",
         kLine,
         0,
         {kSoundPut, kSoundPut},
         gsPlaying,
         {6, 13},
         false},
        {"Escape puts it back free, turned or not",
         false,
         gsReady,
         "D9 T U R E",
         kLine,
         0,
         {kSoundPut, kSoundTurn, kSoundPut},
         gsPlaying,
         {6, 13},
         false},
        {"Escape without a stick in hand does nothing",
         false,
         gsReady,
         "E D9 E",
         kLine,
         0,
         {},
         gsReady,
         {6, 13},
         false},
        {"a wanted figure, normal rules",
         false,
         gsReady,
         "D9 T U9 T",
         hit,
         kCostFigure,
         withTurns({kSoundPut}, 9, {kSoundPut, kSoundFigure}),
         gsPlaying,
         {7, 4},
         false},
        {"a wanted figure, rabbit rules",
         true,
         gsReady,
         "D9 T U9 T",
         hit,
         kCostRabbit,
         withTurns({kSoundPut}, 9, {kSoundPut, kSoundFigure}),
         gsPlaying,
         {7, 4},
         false},
        {"no wanted figure, normal rules",
         false,
         gsReady,
         "D9 T U10 T",
         miss,
         kMissSteps * kCostMissStep,
         withTurns({kSoundPut}, 10, {kSoundPut, kSoundMiss}),
         gsPlaying,
         {6, 3},
         false},
        {"no wanted figure right after the deal loses under rabbit rules",
         true,
         gsReady,
         "D9 T U10 T",
         miss,
         0,
         withTurns({kSoundPut}, 10, {kSoundPut, kSoundLost}),
         gsLost,
         {6, 3},
         false},
        {"refused: the sticks would fall apart",
         false,
         gsReady,
         "D9 T R T",
         kLine,
         kCostRejected,
         {kSoundPut, kSoundRejected},
         gsPlaying,
         {8, 13},
         false},
        {"refused: the place holds a stick",
         false,
         gsReady,
         "D9 T U2 T",
         kLine,
         kCostRejected,
         {kSoundPut, kSoundTurn, kSoundTurn, kSoundRejected},
         gsPlaying,
         {6, 11},
         false},
        {"Space during a pause only goes on",
         false,
         gsPaused,
         "D9 T",
         kLine,
         0,
         {},
         gsPlaying,
         {6, 13},
         false},
        {"the next Space takes the stick",
         false,
         gsPaused,
         "D9 T T",
         inHand,
         0,
         {kSoundPut},
         gsPlaying,
         {6, 13},
         true},
        {"a lost game takes no stick", false, gsLost, "D9 T", kLine, 0, {}, gsLost, {6, 13}, false},
        {"a mouse press puts a carried stick back",
         false,
         gsReady,
         "D9 T U M",
         kLine,
         0,
         {kSoundPut, kSoundTurn, kSoundPut},
         gsPlaying,
         {6, 13},
         false},
    };
    // Each case gets a fresh fixture, so no board, score or log carries over between cases.
    for (const KeyCase& c : cases) {
        KeyFixture f(c.rabbit, c.startState);
        f.type(c.keys);
        EXPECT_EQ(testing::sticksOf(f.game.Board), c.sticks) << c.name;
        EXPECT_EQ(f.game.Score, c.score) << c.name;
        EXPECT_EQ(f.sounds(), c.sounds) << c.name;
        EXPECT_EQ(f.game.GameState, c.state) << c.name;
        EXPECT_EQ(f.keys.Cursor(), c.cursor) << c.name;
        EXPECT_EQ(f.keys.Carrying(), c.carrying) << c.name;
        // Checked against the game's Dragging too, so a stick the keyboard believes it carries is
        // one the game has taken up.
        EXPECT_EQ(f.game.Dragging, c.carrying) << c.name;
    }
}

// The mouse presses on (6,13), passes the centre of each place the keys visit on their way up, and
// releases on (7,4). The key path covers the same nine places, so both sides should make identical
// game calls.
TEST(KeyboardPlay, AMoveByKeysMakesTheSameGameCallsAsByMouse) {
    constexpr FieldGeometry g = FieldGeometry::fromPitch(48, 100, 50);
    const std::vector<StickPlace> path = {{7, 12}, {6, 11}, {7, 10}, {6, 9}, {7, 8},
                                          {6, 7},  {7, 6},  {6, 5},  {7, 4}};
    KeyFixture byMouse;
    const PixelPoint from = PlaceCentre(g, {6, 13});
    byMouse.game.MouseDown(g, from.x, from.y);
    for (const StickPlace p : path) {
        const PixelPoint at = PlaceCentre(g, p);
        byMouse.game.MouseMove(g, at.x, at.y);
    }
    const PixelPoint to = PlaceCentre(g, path.back());
    byMouse.game.boxMouseUp(g, to.x, to.y);

    KeyFixture byKeys;
    // D9 only brings the cursor to (6,13). Its entries are window entries, which the filter below
    // removes, so both logs can be compared from the fixture's start.
    byKeys.type("D9");
    byKeys.type("T U9 T");
    // The window's own part aside, the keys made exactly the mouse's calls.
    Log gameCalls = byKeys.view.log;
    // Removes the cursor view's entries by prefix; "hide" has no trailing space because it carries
    // no place.
    std::erase_if(gameCalls, [](const std::string& e) {
        for (const char* windowPart : {"redraw ", "show ", "move ", "hide"}) {
            if (e.rfind(windowPart, 0) == 0) {
                return true;
            }
        }
        return false;
    });
    EXPECT_EQ(gameCalls, byMouse.view.log);
    // Board and score must match too, not only the call logs.
    EXPECT_EQ(byKeys.game.Board, byMouse.game.Board);
    EXPECT_EQ(byKeys.game.Score, byMouse.game.Score);
}

TEST(KeyboardPlay, TheWindowHearsOfTheSpriteAroundTheGamesOwnDrawing) {
    KeyFixture f;
    f.type("D9");
    // After D9 the cursor's place is framed; the log is cleared so each step below sees only its
    // own entries.
    EXPECT_TRUE(f.keys.FramedAt(6, 13));
    f.view.log.clear();
    const struct {
        char key;
        Log expected;
        bool framed;  // the cursor's place is drawn with the frame
    } steps[] = {
        // The place is drawn empty first, then the sprite made over it with the frame on top.
        {'T', {"sound 5", "place 6,13", "show 6,13"}, false},
        {'U', {"sound 3", "move 7,12 turned"}, false},
        {'D', {"sound 3", "move 6,13 turned"}, false},
        {'R', {"move 8,13"}, false},
        // The sprite goes before the drop rules draw; the refused place is drawn with the frame.
        {'T', {"hide", "sound 6", "place 6,13", "score 33", "redraw 8,13"}, true},
        {'L', {"redraw 8,13", "redraw 6,13"}, true},
    };
    for (const auto& step : steps) {
        f.view.log.clear();
        f.press(step.key);
        EXPECT_EQ(f.view.log, step.expected) << step.key;
        // Checks the frame at the cursor's place after each key, wherever the key left it.
        EXPECT_EQ(f.keys.FramedAt(f.keys.Cursor().column, f.keys.Cursor().row), step.framed)
            << step.key;
    }
}

// Once a drag is started with the mouse, every key below must log nothing and leave the keyboard
// cursor hidden, while MouseDragging and the game's Dragging stay true.
TEST(KeyboardPlay, KeysLeaveAMouseDragAlone) {
    constexpr FieldGeometry g = FieldGeometry::fromPitch(48, 100, 50);
    KeyFixture f;
    const PixelPoint from = PlaceCentre(g, {6, 13});
    ASSERT_TRUE(f.game.MouseDown(g, from.x, from.y));
    f.view.log.clear();
    // Covers a take, a put-back, an arrow and a second take, so each KeyboardPlay entry point
    // except Hide is tried during the mouse drag.
    f.type("D T E U T");
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_FALSE(f.keys.Shown());
    EXPECT_TRUE(f.keys.MouseDragging());
    EXPECT_TRUE(f.game.Dragging);
}

// Hide redraws the cursor's place without its frame. The next arrow only shows the cursor again at
// the same place instead of stepping.
TEST(KeyboardPlay, TheMousePressHidesTheCursorAndItComesBackWhereItWas) {
    KeyFixture f;
    // The first D shows the cursor, and R then steps from (6,5) to (8,5), giving a place away from
    // the start to come back to.
    f.type("D R");
    const StickPlace at = f.keys.Cursor();
    f.view.log.clear();
    f.type("M");
    EXPECT_FALSE(f.keys.Shown());
    EXPECT_EQ(f.view.log, Log{"redraw " + text(at)});
    EXPECT_FALSE(f.keys.FramedAt(at.column, at.row));
    f.view.log.clear();
    f.type("U");
    EXPECT_EQ(f.keys.Cursor(), at);
    EXPECT_EQ(f.view.log, Log{"redraw " + text(at)});
}

// The board is cleared before any key, and the first key then shows the cursor at (7,6). With
// kLine that same first key shows it at the top stick (6,5), so the start is chosen from the board
// as it is at that key, not at construction.
TEST(KeyboardPlay, TheCursorStartsInTheMiddleOfAnEmptyBoard) {
    KeyFixture f;
    f.game.Board = {};
    f.type("U");
    EXPECT_EQ(f.keys.Cursor(), (StickPlace{7, 6}));
}

}  // namespace
}  // namespace plendor
