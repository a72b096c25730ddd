// A whole game under the normal rules, won by the solver from what the screen shows; the hands
// that make the moves and answer the dialogs are the mouse's or the keys'.
#include "tests/e2e/wholegame.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

#include "core/game.h"
#include "core/solver.h"
#include "platform/settingsstore.h"
#include "scores/highscorerow.h"
#include "scores/tchiffre.h"

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What the normal rules charge for a move; time is charged on top, a point per timer tick.
constexpr int32_t kRefusedCost = 33;
constexpr int32_t kFigureCost = 11;
constexpr int32_t kMissCost = 25;
constexpr auto kTick = 333ms;

// A move's effects reach the screen within this time even on a loaded machine.
constexpr auto kSettleTimeout = 30s;
// The score is drawn right after the other effects of a move, or after a miss counted up in five
// steps of 100 ms. Within this time the clock adds less than the smallest cost.
constexpr auto kScoreGrace = 3s;

// The first list of normal games; the row a fresh list puts the first score in.
constexpr char kFirstRow[] = "hsa0";
// A blank, a comma and digits: the stored row keeps everything after its first comma as the name.
constexpr char kPlayerName[] = "Ada, Player 1815";

int32_t emptySlots(const WantedSlots& wanted) {
    return static_cast<int32_t>(std::count(wanted.begin(), wanted.end(), 0));
}

// The most timer ticks that fit into a stretch of time (the timer never fires early).
int32_t mostTicks(Clock::duration elapsed) {
    return static_cast<int32_t>(elapsed / kTick) + 1;
}

// The game as the player follows it: what the screen showed last and what was paid for.
struct Progress {
    Screen screen;
    int32_t costs = 0;
    int moves = 0;
    int refused = 0;
    int misses = 0;
    std::set<int32_t> figuresSeen;  // the start figure and every figure that entered the panel
};

// The score must cover what the moves cost so far, and at least this move's cost beyond the
// score before it.
Screen settleScore(ScreenReader& reader, const Progress& p, const Screen& after, int32_t cost,
                   const QString& what) {
    return reader.waitForScore(
        after, std::max(p.costs, p.screen.score + cost),
        QString("after move %1 (%2; the moves cost %3 so far)").arg(p.moves).arg(what).arg(p.costs),
        kScoreGrace);
}

// Drops that the game must refuse, first thing in the game: they leave everything as it was and
// cost exactly their price beyond the time.
void refusedDrops(ScreenReader& reader, Hands& hands, Progress& p) {
    for (const MoveKind kind : {MoveKind::Occupied, MoveKind::Splits}) {
        const QString what = kind == MoveKind::Occupied ? "a drop on an occupied place"
                                                        : "a drop that splits the sticks";
        const std::optional<PlannedMove> move = planMove(p.screen.board, kind);
        check(move.has_value(), "no " + what + " on the board" + boardText(p.screen.board));
        const Screen before = p.screen;
        const auto pressed = Clock::now();
        hands.move(move->from, move->to);
        ++p.moves;
        ++p.refused;
        p.costs += kRefusedCost;
        const Screen after = reader.waitFor([&](const Screen& s) { return sameFigures(s, before); },
                                            what, kSettleTimeout);
        p.screen = settleScore(reader, p, after, kRefusedCost, what);
        const int32_t most = kRefusedCost + mostTicks(Clock::now() - pressed);
        check(p.screen.score - before.score <= most,
              QString("%1 put the score from %2 up to %3, more than its cost and the time")
                  .arg(what)
                  .arg(before.score)
                  .arg(p.screen.score));
    }
}

// One move of the solver's shortest way to a wanted figure; its effects as the rules give them.
void nextMove(ScreenReader& reader, Hands& hands, Progress& p) {
    const Screen before = p.screen;
    const std::vector<Move> path = ShortestPathToAnyWanted(before.board, before.wanted);
    check(!path.empty(), "the solver finds no way to a wanted figure (" + slotsText(before.wanted) +
                             ") from" + boardText(before.board));
    const PlannedMove move{{path[0].fromColumn, path[0].fromRow},
                           {path[0].toColumn, path[0].toRow}};
    const Board board = applyMove(before.board, move);
    const int32_t slot = RecogniseFigure(board, before.wanted);
    hands.move(move.from, move.to);
    ++p.moves;

    QString what;
    std::function<bool(const Screen&)> expected;
    const int32_t cost = slot < 0 ? kMissCost : kFigureCost;
    p.costs += cost;
    if (slot < 0) {
        ++p.misses;
        what = "a move that forms no wanted figure";
        expected = [&](const Screen& s) {
            return s.board == board && s.wanted == before.wanted && s.reserve == before.reserve;
        };
    } else if (before.reserve > 0) {
        what = QString("figure %1 formed, slot %2 refilled").arg(before.wanted[slot]).arg(slot);
        // The bar drops last, after the slot's blinking; the new figure is one not seen before.
        expected = [&](const Screen& s) {
            WantedSlots others = s.wanted;
            others[slot] = before.wanted[slot];
            return s.board == board && s.reserve == before.reserve - 1 && others == before.wanted &&
                   s.wanted[slot] != 0 && !p.figuresSeen.contains(s.wanted[slot]);
        };
    } else {
        WantedSlots emptied = before.wanted;
        emptied[slot] = 0;
        const bool won = emptySlots(emptied) == kWantedSlotCount;
        what = QString("figure %1 formed, slot %2 emptied").arg(before.wanted[slot]).arg(slot);
        // At the win the message box stands over the board.
        expected = [&, emptied, won](const Screen& s) {
            return (won || s.board == board) && s.wanted == emptied && s.reserve == 0;
        };
    }
    const Screen after =
        reader.waitFor(expected, QString("move %1, %2").arg(p.moves).arg(what), kSettleTimeout);
    p.screen = settleScore(reader, p, after, cost, what);
    if (slot >= 0 && p.screen.wanted[slot] != 0) {
        p.figuresSeen.insert(p.screen.wanted[slot]);
    }
}

void checkStoredRow(const GameRun& game, int32_t score, const QString& when) {
    SettingsStore settings(game.settingsFile());
    const std::string stored = settings.readString(kCommonSection, kFirstRow, "");
    const HighscoreRow row = parseHighscoreRow(TChiffre().Decode(stored));
    check(
        row == HighscoreRow{kPlayerName, score},
        QString("%1: the stored row %2=%3 decodes to \"%4\" with %5, not to \"%6\" with %7")
            .arg(when, kFirstRow, QString::fromStdString(stored), QString::fromStdString(row.name))
            .arg(row.score)
            .arg(kPlayerName)
            .arg(score));
    check(stored != formatHighscoreRow(row), when + ": the row is stored unscrambled");
    check(settings.readString(kCommonSection, "player", "") == kPlayerName,
          when + ": the entered name is not kept as the player's name");
}

// The win: the message is answered, the name typed into the high-score list and confirmed.
void enterHighscore(CaseContext& c, GameRun& game, Hands& hands) {
    hands.sayYes(game.waitForDialog(kMessageDialogWidth, kMessageDialogHeight,
                                    "the message after the winning move"));
    const XWindow list = game.waitForDialog(kHighscoreDialogWidth, kHighscoreDialogHeight,
                                            "the high-score list for the name");
    // Whatever name is offered is replaced.
    c.x.key(list, "ctrl+a");
    c.x.type(list, kPlayerName);
    c.saveScreenshot("name-entered.png");
    hands.confirmName(list);
    check(
        waitUntil([&] { return !c.x.windowOfSize(kHighscoreDialogWidth, kHighscoreDialogHeight); },
                  kSettleTimeout),
        "the high-score list did not close when the name was confirmed");
}

}  // namespace

Screen waitForNewGame(CaseContext& c, ScreenReader& reader) {
    const Screen dealt = reader.waitFor(
        [](const Screen& s) {
            const std::set<int32_t> figures(s.wanted.begin(), s.wanted.end());
            return FigureOf(s.board) != 0 && !figures.contains(0) &&
                   figures.size() == kWantedSlotCount && s.reserve == kReserveAfterDeal &&
                   s.score == 0;
        },
        "a new game: a figure, ten wanted ones, a full reserve, score 0", kSettleTimeout);
    c.saveScreenshot("dealt.png");
    return dealt;
}

void winWholeGame(CaseContext& c, GameRun& game, ScreenReader& reader, Hands& hands,
                  const char* caseName) {
    Progress p;
    p.screen = waitForNewGame(c, reader);
    p.figuresSeen = {p.screen.wanted.begin(), p.screen.wanted.end()};
    check(p.figuresSeen.insert(FigureOf(p.screen.board)).second,
          "the start figure is also a wanted one");

    const auto start = Clock::now();
    refusedDrops(reader, hands, p);
    while (emptySlots(p.screen.wanted) < kWantedSlotCount) {
        nextMove(reader, hands, p);
    }
    const auto won = Clock::now();
    check(static_cast<int32_t>(p.figuresSeen.size()) == kFigureCount,
          QString("the game showed %1 different figures, not all %2")
              .arg(p.figuresSeen.size())
              .arg(kFigureCount));
    // Time is charged only while playing, at most a point per tick; after the win not at all.
    const int32_t score = p.screen.score;
    check(score <= p.costs + mostTicks(won - start),
          QString("the final score %1 is more than the moves' cost %2 and the time")
              .arg(score)
              .arg(p.costs));
    c.saveScreenshot("won.png");
    sleepFor(3 * kTick);
    check(reader.readScore("after the win") == score, "the score went on counting after the win");
    std::printf(
        "%s: won in %d moves (%d refused, %d forming no figure) in %lld s, "
        "score %d of which %d for the moves\n",
        caseName, p.moves, p.refused, p.misses,
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::seconds>(won - start).count()),
        score, p.costs);

    enterHighscore(c, game, hands);
    checkStoredRow(game, score, "after the name was confirmed in the high-score list");
    hands.sayYes(hands.askToClose());
    check(game.waitForExit() == 0, "the game did not exit with 0; see " + game.log());
    checkStoredRow(game, score, "after the game ended");
}

}  // namespace plendor::e2e
