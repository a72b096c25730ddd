// A whole game under the normal rules, won with the mouse: drags, buttons and dialog buttons.
#include "tests/e2e/wholegame.h"

namespace plendor::e2e {

namespace {

// Offset from the name dialog's top-left corner to its OK button's centre: the button's corner
// plus 25 px, in the same pattern as the dialog buttons in gamerun.cpp.
constexpr QPoint kDialogOkBtn(260 + 25, 416 + 25);

// Carries out the Hands actions that winWholeGame asks for with the pointer: drags, the Yes button
// and the OK button. It keeps only references, so what is passed in must outlive it. In
// wholeGameWon those are locals declared before it.
class MouseHands : public Hands {
public:
    MouseHands(CaseContext& c, GameRun& game, const FieldView& field)
        : c_(c), game_(game), field_(field) {}

    void move(StickPlace from, StickPlace to) override {
        dragStick(c_, field_, from, field_.placeCentre(to));
    }
    void sayYes(const XWindow& message) override { game_.answer(message, Answer::Yes); }
    void confirmName(const XWindow& list) override {
        c_.x.click(list.rect.topLeft() + kDialogOkBtn);
    }
    XWindow askToClose() override { return game_.askToClose(); }

private:
    CaseContext& c_;
    GameRun& game_;
    const FieldView& field_;
};

void wholeGameWon(CaseContext& c) {
    GameRun game = c.run();
    // Writing the settings before start() makes the run use the normal rules of
    // kNormalRulesSettings.
    writeFile(game.settingsFile(), kNormalRulesSettings);
    game.start();
    ScreenReader reader(c, game.waitForMainWindow().rect);
    MouseHands hands(c, game, reader.field());
    winWholeGame(c, game, reader, hands, "whole_game");
}

}  // namespace

std::vector<CaseEntry> wholeGameCases() {
    return {{"whole_game", wholeGameWon}};
}

}  // namespace plendor::e2e
