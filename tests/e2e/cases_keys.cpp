// A game played with key presses only: the cursor's frame, moves, a refused drop, Escape, the
// pause, a new game and the exit, each checked on the screen.
#include "tests/core/figuretools.h"
#include "tests/core/keypath.h"
#include "tests/e2e/e2ecase.h"

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;

// English, normal rules (a miss does not end the game), no music.
constexpr char kKeySettings[] = "[common]\ntongue=0\nsound=1\nmusic=0\nrabbit=0\n";
constexpr QRgb kCursorColour = qRgb(0, 224, 255);

// The game driven by keys, with the cursor's place followed as the game moves it.
class KeyPlayer {
public:
    KeyPlayer(CaseContext& c, GameRun& game, const FieldView& field, const QRect& client)
        : c_(c),
          game_(game),
          field_(field),
          geometry_(ComputeFieldLayout(client.width(), client.height()).field) {}

    void press(const QString& keyName) { c_.x.key(game_.mainWindow(), keyName); }

    // The first key only shows the cursor, on the first stick of the board.
    void showCursor(const Board& board) {
        press("Down");
        const std::vector<StickPlace> sticks = testing::sticksOf(board);
        check(!sticks.empty(), "no stick on the board");
        cursor_ = sticks.front();
        check(waitUntil([&] { return framed(cursor_); }, 10s),
              "the first key did not show the cursor's frame");
    }
    void goTo(StickPlace place) {
        for (const Heading h : testing::ArrowsBetween(cursor_, place)) {
            press(h == Heading::Left    ? "Left"
                  : h == Heading::Right ? "Right"
                  : h == Heading::Up    ? "Up"
                                        : "Down");
        }
        cursor_ = place;
    }
    void move(StickPlace from, StickPlace to, const QString& dropKey) {
        goTo(from);
        press("space");
        goTo(to);
        press(dropKey);
    }
    void cameBackTo(StickPlace place) { cursor_ = place; }

    // The place's screen rectangle, where the stick or the frame is drawn.
    QRect placeRect(StickPlace p) const {
        const bool lying = p.column % 2 == 1;
        const int hw = lying ? geometry_.StickHalfLength : geometry_.StickHalfWidth;
        const int hh = lying ? geometry_.StickHalfWidth : geometry_.StickHalfLength;
        const QPoint c = field_.placeCentre(p);
        return {c.x() - hw, c.y() - hh, 2 * hw, 2 * hh};
    }
    bool framed(StickPlace p) {
        const QImage shot = c_.x.screenshot();
        const QRect r = placeRect(p);
        return shot.pixel(r.topLeft()) == kCursorColour &&
               shot.pixel(r.bottomRight()) == kCursorColour &&
               shot.pixel(r.topLeft() + QPoint(1, 1)) == kCursorColour;
    }

private:
    CaseContext& c_;
    GameRun& game_;
    const FieldView& field_;
    FieldGeometry geometry_;
    StickPlace cursor_{};
};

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
    writeFile(game.settingsFile(), kKeySettings);
    game.start();
    const QRect client = game.waitForMainWindow().rect;
    const FieldView field(client);
    const Board board = waitForBoard(c, field);
    KeyPlayer keys(c, game, field, client);

    // The frame appears on the first stick and leaves no trace where it was.
    const std::optional<PlannedMove> move = planMove(board, MoveKind::Accepted);
    check(move.has_value(), "no accepted move on the board" + boardText(board));
    const QRect firstRect = keys.placeRect(move->from);
    const QImage untouched = c.x.screenshot().copy(firstRect);
    keys.showCursor(board);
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

}  // namespace

std::vector<CaseEntry> keyboardCases() {
    return {{"keyboard", playWithKeysOnly}};
}

}  // namespace plendor::e2e
