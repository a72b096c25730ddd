// Games played with key presses only: the cursor's frame, moves, a refused drop, Escape, the
// pause, a new game and the exit, each checked on the screen; and a whole game won by keys.
#include "tests/core/figuretools.h"
#include "tests/e2e/keyplayer.h"
#include "tests/e2e/wholegame.h"

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;

QImage scoreDigits(CaseContext& c, const FieldView& field) {
    return c.x.screenshot().copy(field.scoreArea());
}

XWindow waitForMessage(CaseContext& c, const QString& what) {
    std::optional<XWindow> dialog;
    check(waitUntil(
              [&] {
                  return (dialog = c.x.windowOfSize(kMessageDialogWidth, kMessageDialogHeight))
                      .has_value();
              },
              10s),
          what + " did not appear");
    return *dialog;
}

void playWithKeysOnly(CaseContext& c) {
    GameRun game = c.run();
    writeFile(game.settingsFile(), kNormalRulesSettings);
    game.start();
    const QRect client = game.waitForMainWindow().rect;
    const FieldView field(client);
    const Board board = waitForBoard(c, field);
    KeyPlayer keys(c, game, client);

    // The frame appears on the first stick and leaves no trace where it was.
    const std::optional<PlannedMove> move = planMove(board, MoveKind::Accepted);
    check(move.has_value(), "no accepted move on the board" + boardText(board));
    const QRect firstRect = keys.placeRect(move->from);
    const QImage untouched = c.x.screenshot().copy(firstRect);
    check(keys.showCursor() == testing::sticksOf(board).front(),
          "the cursor did not appear on the first stick");
    keys.goTo(move->from);
    check(waitUntil([&] { return keys.framed(move->from); }, 10s),
          "the frame did not follow the arrow keys");
    keys.goTo({1, 0});
    check(waitUntil(
              [&] {
                  return keys.framed({1, 0});
              },
              10s),
          "the frame did not reach the corner place");
    check(c.x.screenshot().copy(firstRect) == untouched, "the frame left a trace on a stick");
    c.saveScreenshot("cursor-on-a-free-place.png");

    // An accepted move: take up, carry, put down.
    const QImage scoreBefore = scoreDigits(c, field);
    keys.move(move->from, move->to, "Return");
    const Board moved = applyMove(board, *move);
    waitForBoardEqual(c, field, moved, "a move made with the keys");
    check(waitUntil([&] { return scoreDigits(c, field) != scoreBefore; }, 5s),
          "the score did not change after a move made with the keys");
    c.saveScreenshot("moved-by-keys.png");

    // A refused drop and Escape: the stick comes back to where it was taken.
    const std::optional<PlannedMove> splits = planMove(moved, MoveKind::Splits);
    check(splits.has_value(), "no refused move to try on the board" + boardText(moved));
    keys.move(splits->from, splits->to, "space");
    waitForBoardEqual(c, field, moved, "a drop that splits the sticks");
    keys.move(splits->from, splits->to, "Escape");
    keys.cameBackTo(splits->from);
    waitForBoardEqual(c, field, moved, "a stick put back with Escape");
    check(waitUntil([&] { return keys.framed(splits->from); }, 10s),
          "after Escape the frame is not on the stick put back");

    // The pause hides the sticks; Space goes on.
    keys.press("p");
    Board paused{};
    check(waitUntil([&] { return stickCount(paused = field.read(c.x.screenshot())) == 0; }, 10s),
          "the pause key left sticks on screen:" + boardText(paused));
    keys.press("space");
    waitForBoardEqual(c, field, moved, "Space during the pause");

    // A new game, given up with Enter, and the exit, confirmed with Enter.
    keys.press("F2");
    c.x.key(waitForMessage(c, "the question to give up the game"), "Return");
    const Board fresh = waitForBoard(c, field);
    check(stickCount(fresh) == 5, "the new game shows no five sticks");
    keys.press("ctrl+q");
    c.x.key(waitForMessage(c, "the close question"), "Return");
    check(game.waitForExit() == 0, "the game did not exit with 0; see " + game.log());
}

// The keys of a whole game: the arrows, Space, Enter in the questions, Ctrl+Enter for the name.
class KeyHands : public Hands {
public:
    KeyHands(CaseContext& c, KeyPlayer& keys) : c_(c), keys_(keys) {}

    void move(StickPlace from, StickPlace to) override { keys_.move(from, to, "space"); }
    void sayYes(const XWindow& message) override { c_.x.key(message, "Return"); }
    void confirmName(const XWindow& list) override { c_.x.key(list, "ctrl+Return"); }
    XWindow askToClose() override {
        keys_.press("ctrl+q");
        return waitForMessage(c_, "the close question after Ctrl+Q");
    }

private:
    CaseContext& c_;
    KeyPlayer& keys_;
};

// The first start as a new user meets it, music off only to spare the machine during the long
// case: the language question, then the rabbit rules, which a first start plays.
constexpr char kFirstStartMusicOff[] = "[common]\nmusic=0\n";

void wholeGameWithKeysOnly(CaseContext& c) {
    GameRun game = c.run();
    writeFile(game.settingsFile(), kFirstStartMusicOff);
    game.start();
    const QRect client = game.waitForMainWindow().rect;
    c.x.key(
        game.waitForDialog(kLanguageDialogWidth, kLanguageDialogHeight, "the language question"),
        "e");
    check(waitUntil([&] { return !game.languageDialog(); }, 10s),
          "the language question did not close on E");
    ScreenReader reader(c, client);
    KeyPlayer keys(c, game, client);

    // Ctrl+R before anything is played switches to the normal rules without a question and deals
    // anew; the first arrow, handled after that, shows the cursor on the new board's first stick.
    keys.press("ctrl+r");
    const StickPlace cursor = keys.showCursor();
    const Screen normal = waitForNewGame(c, reader);
    check(cursor == testing::sticksOf(normal.board).front(),
          "the cursor did not appear on the first stick");
    // A stick taken up and put back starts the clock at no cost, so F2 asks to give the game up.
    keys.press("space");
    keys.press("Escape");
    check(waitUntil([&] { return reader.readScore("after a stick was put back") > 0; }, 10s),
          "the clock did not start when a stick was taken up");
    keys.press("F2");
    c.x.key(waitForMessage(c, "the question to give up the game"), "Return");

    KeyHands hands(c, keys);
    winWholeGame(c, game, reader, hands, "whole_game_keys");
    checkSetting(game, "rabbit", "0", "Ctrl+R switched to the normal rules");
    checkSetting(game, "tongue", "0", "E chose English");
}

}  // namespace

std::vector<CaseEntry> keyboardCases() {
    return {{"keyboard", playWithKeysOnly}, {"whole_game_keys", wholeGameWithKeysOnly}};
}

}  // namespace plendor::e2e
