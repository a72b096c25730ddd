// Cases of play with real pointer events: dragging sticks, refused drops, pause.
#include "tests/e2e/e2ecase.h"

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;

// PlayFixture holds the running game, the field geometry taken from the main window's rectangle,
// and the board read once its five sticks stood still. startPlaying fills all three.
struct PlayFixture {
    GameRun game;
    FieldView field;
    Board board;
};

// The normal-rules settings are written before start(), so the game finds a settings file on its
// first start. The board returned is the one waitForBoard saw stable twice in a row.
PlayFixture startPlaying(CaseContext& c) {
    GameRun game = c.run();
    writeFile(game.settingsFile(), kNormalRulesSettings);
    game.start();
    const FieldView field(game.waitForMainWindow().rect);
    const Board board = waitForBoard(c, field);
    return {std::move(game), field, board};
}

// The score is compared as a crop of a fresh screenshot, not as a number. Any pixel change inside
// the field's score area counts as a changed score.
QImage scoreDigits(CaseContext& c, const FieldView& field) {
    return c.x.screenshot().copy(field.scoreArea());
}

void closeNormally(GameRun& game) {
    game.answer(game.askToClose(), Answer::Yes);
    check(game.waitForExit() == 0, "the game did not exit with 0; see " + game.log());
}

void dragMovesSticks(CaseContext& c) {
    PlayFixture f = startPlaying(c);
    const QImage scoreBefore = scoreDigits(c, f.field);
    // planMove gives an empty optional when the board holds no move of the asked kind. The check
    // turns that into a failure that prints the board.
    const std::optional<PlannedMove> move = planMove(f.board, MoveKind::Accepted);
    check(move.has_value(), "no accepted move on the board" + boardText(f.board));
    dragStick(c, f.field, move->from, f.field.placeCentre(move->to));
    // applyMove computes the board the screen should show after the drop, and waitForBoardEqual
    // polls for it for up to 15 s.
    const Board moved = applyMove(f.board, *move);
    waitForBoardEqual(c, f.field, moved, "an accepted move");
    // The score image is polled against the one taken before the drag, for up to 5 s.
    check(waitUntil([&] { return scoreDigits(c, f.field) != scoreBefore; }, 5s),
          "the score did not change after a move");
    c.saveScreenshot("game-in-progress.png");

    // Refused drops: the stick comes back to the place it was taken from.
    const std::optional<PlannedMove> occupied = planMove(moved, MoveKind::Occupied);
    // Both refused moves are planned on the board after the accepted move, because that is the
    // layout on screen from now on.
    const std::optional<PlannedMove> splits = planMove(moved, MoveKind::Splits);
    check(occupied && splits, "no refused move to try on the board" + boardText(moved));
    const QRect client = f.game.mainWindow().rect;
    // Each entry names the drop for the failure message, the place the stick is taken from and the
    // pixel where it is released. The last two take the stick the accepted move placed. The window
    // release lands 40 px right of and below the client's bottom-right corner.
    const struct {
        const char* what;
        StickPlace from;
        QPoint target;
    } refused[] = {
        {"a drop on an occupied place", occupied->from, f.field.placeCentre(occupied->to)},
        {"a drop that splits the sticks", splits->from, f.field.placeCentre(splits->to)},
        {"a drop off the board", move->to, f.field.offBoard()},
        {"a release outside the window", move->to, client.bottomRight() + QPoint(40, 40)},
    };
    // Every refused drop must leave the board equal to moved. So each drop starts from the same
    // layout, and the planned places stay valid.
    for (const auto& r : refused) {
        dragStick(c, f.field, r.from, r.target);
        waitForBoardEqual(c, f.field, moved, r.what);
    }
    check(f.game.running(), "the game ended during the refused drops");
    closeNormally(f.game);
}

void pauseHidesSticks(CaseContext& c) {
    PlayFixture f = startPlaying(c);
    const std::optional<PlannedMove> move = planMove(f.board, MoveKind::Accepted);
    check(move.has_value(), "no accepted move on the board" + boardText(f.board));
    dragStick(c, f.field, move->from, f.field.placeCentre(move->to));
    const Board playing = applyMove(f.board, *move);
    waitForBoardEqual(c, f.field, playing, "the move before the pause");

    c.x.click(f.field.pauseButton());
    // paused is assigned inside the predicate so the failure message shows the last board read.
    Board paused{};
    check(waitUntil([&] { return stickCount(paused = f.field.read(c.x.screenshot())) == 0; }, 10s),
          "the pause left sticks on screen:" + boardText(paused));
    // No time is charged while paused: three timer ticks leave the score as it was.
    const QImage pausedScore = scoreDigits(c, f.field);
    sleepFor(1200ms);
    // This is compared once after the sleep, not polled. Any change during the pause fails.
    check(scoreDigits(c, f.field) == pausedScore, "the score counted on during the pause");

    // A press on a stick's place resumes the game but takes no stick.
    const StickPlace stick = move->to;
    // Only the target of this second move is used: the pointer is carried there with the button
    // held.
    const std::optional<PlannedMove> next = planMove(playing, MoveKind::Accepted);
    check(next.has_value(), "no accepted move on the board" + boardText(playing));
    // The press lands on the stick the first move placed. The board must still equal playing while
    // the button is held and after the release, which shows that the press took no stick.
    c.x.press(f.field.placeCentre(stick));
    c.x.moveTo(f.field.placeCentre(next->to));
    waitForBoardEqual(c, f.field, playing, "a press during the pause");
    c.x.release(f.field.placeCentre(next->to));
    // The pause gives a stick dropped late by the release time to show before the board is
    // checked.
    sleepFor(300ms);
    waitForBoardEqual(c, f.field, playing, "the release after the press that resumed");
    // The reference is taken after the release, so the score must change again within 5 s, showing
    // that the timer runs after the resume.
    const QImage resumedScore = scoreDigits(c, f.field);
    check(waitUntil([&] { return scoreDigits(c, f.field) != resumedScore; }, 5s),
          "the score does not count after the game was resumed");
    closeNormally(f.game);
}

}  // namespace

// These names are what main matches against its CASE argument.
std::vector<CaseEntry> playCases() {
    return {{"drag", dragMovesSticks}, {"pause", pauseHidesSticks}};
}

}  // namespace plendor::e2e
