// autoplay: deals a game and lets the solver play it under the normal rules, printing the board.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/game.h"
#include "core/solver.h"

namespace plendor {
namespace {

// A console view: no drawing or waiting; questions are answered Yes and announced.
class TextView : public GameView {
public:
    void DrawStickPlace(int32_t, int32_t) override {}
    void DrawWantedSlot(int32_t) override {}
    void DrawReserveBar() override {}
    void DrawScore() override {}
    void PlayEffect(int32_t) override {}
    void BusyDelay(int32_t) override {}
    // Any message other than kMessageWon prints the losing line, and every question is answered
    // kAnswerYes, so the game goes on as if the player had agreed.
    int32_t Ask(int32_t message) override {
        std::printf("%s\n", message == kMessageWon ? "Hurrah, you did it!" : "Sorry, that was it!");
        return kAnswerYes;
    }
    void SetTimerEnabled(bool) override {}
    void EnterHighScore(int32_t score) override { std::printf("High-score entry: %d\n", score); }
    void SetINIString(const std::string&) override {}
    void RefreshToolBar() override {}
    void RefreshWindow() override {}
    void SetRabbitButtonPressed(bool) override {}
};

// Lattice points as '+', horizontal sticks as "---", vertical sticks as '|'.
void printBoard(const Board& board) {
    // Even rows and even columns meet at lattice points. An even row with an odd column holds a
    // horizontal stick, printed three characters wide. An odd row with an even column holds a
    // vertical stick. Odd with odd is the open cell. For example, a nonzero board[1][0] prints
    // "+---" at the start of the top line.
    for (int32_t row = 0; row < kBoardSize; ++row) {
        std::string line;
        for (int32_t column = 0; column < kBoardSize; ++column) {
            // The board is indexed column first.
            const bool stick = board[column][row] != 0;
            if (column % 2 == 0) {
                line += row % 2 == 0 ? '+' : (stick ? '|' : ' ');
            } else {
                line += row % 2 == 0 && stick ? "---" : "   ";
            }
        }
        std::printf("  %s\n", line.c_str());
    }
}

int run(int argc, char** argv) {
    TextView view;
    PlendorGame game(view);
    // Rabbit mode is switched off so the solver plays by the normal rules that the banner
    // announces.
    game.RabbitMode = false;
    // A decimal number on the command line is passed to DealGame. Text that is not a number
    // becomes 0 through strtoul.
    if (argc > 1) {
        game.DealGame(static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)));
    } else {
        game.DealGame();
    }
    // This geometry only turns lattice places into pixel points for the mouse calls below. Nothing
    // is drawn with it.
    const FieldGeometry geometry = FieldGeometry::fromPitch(52, 0, 0);
    std::printf("Plendor, played by the solver under the normal rules. Start figure %d:\n",
                FigureOf(game.Board));
    printBoard(game.Board);
    // The loop runs while the game is ready or playing. figures counts the formed figures for the
    // printout.
    for (int32_t figures = 1; game.GameState == gsReady || game.GameState == gsPlaying; ++figures) {
        const std::vector<Move> path = ShortestPathToAnyWanted(game.Board, game.WantedSlots);
        // If the solver finds no route to any wanted figure, the run ends with exit status 1.
        if (path.empty()) {
            std::printf("No way to any wanted figure.\n");
            return 1;
        }
        // Each move is replayed as a press at the source place's centre and a release at the
        // target's centre, so it passes through the same mouse handling a player's drag does.
        for (const Move& move : path) {
            const PixelPoint from = PlaceCentre(geometry, {move.fromColumn, move.fromRow});
            const PixelPoint to = PlaceCentre(geometry, {move.toColumn, move.toRow});
            game.MouseDown(geometry, from.x, from.y);
            game.boxMouseUp(geometry, to.x, to.y);
        }
        std::printf("\n%d. figure %d formed in %zu move%s; reserve %d, score %d\n", figures,
                    FigureOf(game.Board), path.size(), path.size() == 1 ? "" : "s",
                    game.ReserveCount, game.Score);
        printBoard(game.Board);
    }
    std::printf("\nFinal score: %d\n", game.Score);
    // The exit status is 0 only for a won game.
    return game.GameState == gsWon ? 0 : 1;
}

}  // namespace
}  // namespace plendor

int main(int argc, char** argv) {
    return plendor::run(argc, argv);
}
