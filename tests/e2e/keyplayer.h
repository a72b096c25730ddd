// KeyPlayer: the game driven by key presses only, with the keyboard cursor's place followed.
#pragma once

#include <QString>

#include "tests/e2e/e2ecase.h"

namespace plendor::e2e {

// Follows the cursor as the game moves it and sends the arrows that lead it on.
class KeyPlayer {
public:
    KeyPlayer(CaseContext& c, GameRun& game, const QRect& client);

    void press(const QString& keyName);

    // The first key only shows the cursor; the place its frame appears on.
    StickPlace showCursor();
    // The fewest arrows from the cursor's place to this one, sent in one go.
    void goTo(StickPlace place);
    // Leads the cursor to from, checks that its frame is there, takes the stick up with Space,
    // carries it to to and presses dropKey there.
    void move(StickPlace from, StickPlace to, const QString& dropKey);
    // Where the game put the cursor on its own (Escape sends it home with the stick).
    void cameBackTo(StickPlace place) { cursor_ = place; }

    // The place's screen rectangle, where the stick or the frame is drawn.
    QRect placeRect(StickPlace p) const;
    bool framed(StickPlace p);
    // The place the frame is on, if the screenshot shows it on exactly one.
    std::optional<StickPlace> framedPlace(const QImage& shot) const;

private:
    bool framed(const QImage& shot, StickPlace p) const;

    CaseContext& c_;
    GameRun& game_;
    FieldView field_;
    FieldGeometry geometry_;
    StickPlace cursor_{};
};

}  // namespace plendor::e2e
