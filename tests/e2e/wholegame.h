// A whole game under the normal rules, won by the solver from what the screen shows; the hands
// that make the moves and answer the dialogs are the mouse's or the keys'.
#pragma once

#include "tests/e2e/screenreader.h"

namespace plendor::e2e {

// What the player does with the mouse or the keys.
class Hands {
public:
    virtual ~Hands() = default;
    // Takes up the stick at from and puts it down at to, where the game may refuse it.
    virtual void move(StickPlace from, StickPlace to) = 0;
    // Says yes to the message box on screen.
    virtual void sayYes(const XWindow& message) = 0;
    // Confirms the name typed into the high-score list.
    virtual void confirmName(const XWindow& list) = 0;
    // Asks to end the game; the close question.
    virtual XWindow askToClose() = 0;
};

// Waits for a new game: a figure, ten different wanted ones, a full reserve and score 0.
Screen waitForNewGame(CaseContext& c, ScreenReader& reader);

// Plays the new game on screen to the win: first two refused drops, then the solver's moves, each
// checked on the screen against the rules and the costs. Then enters the name in the high-score
// list, checks the stored row, ends the game and checks the row again. caseName heads the summary.
void winWholeGame(CaseContext& c, GameRun& game, ScreenReader& reader, Hands& hands,
                  const char* caseName);

}  // namespace plendor::e2e
