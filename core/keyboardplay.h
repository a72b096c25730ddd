// KeyboardPlay: the play field's keys: a cursor on the stick places that takes up, carries and
// puts down sticks through the game's own press, move and release.
#pragma once

#include <optional>

#include "core/game.h"
#include "core/keycursor.h"

namespace plendor {

// What the keys need of the window beyond the game's drawing: the cursor's frame and the sprite
// of a stick carried by the keys.
class CursorView {
public:
    virtual ~CursorView() = default;

    // Draws a board place anew; the window adds the cursor's frame where FramedAt says so.
    virtual void RedrawPlace(StickPlace place) = 0;
    // A stick was taken up at place: its sprite appears there, with the frame drawn over it.
    virtual void ShowCarried(StickPlace place) = 0;
    // The carried stick moves to place, turned to the other orientation when turned is set; the
    // frame goes with it.
    virtual void MoveCarried(StickPlace place, bool turned) = 0;
    // The sprite goes, before the drop rules run.
    virtual void HideCarried() = 0;
};

class KeyboardPlay {
public:
    KeyboardPlay(PlendorGame& game, CursorView& view) : game_(game), view_(view) {}

    bool Shown() const { return shown_; }
    StickPlace Cursor() const { return cursor_; }
    // A stick taken up by the keys is in hand.
    bool Carrying() const { return carrying_; }
    // A stick taken up by the mouse is in hand: the keys leave the field alone meanwhile.
    bool MouseDragging() const { return game_.Dragging && !carrying_; }
    // Whether the place is drawn with the cursor's frame. While a stick is in hand the frame is
    // drawn over its sprite instead, so the sprite never keeps a frame among its saved pixels.
    bool FramedAt(int32_t column, int32_t row) const;

    // The first key of the field shows the cursor and does nothing else; later ones act.
    void Arrow(Heading heading);
    // Space or Enter: a press on the cursor's place, or the release of the carried stick there.
    void TakeOrPut();
    // Escape, and before anything else takes over the field (a tool-bar action): the carried
    // stick is dropped on the place it came from, which costs nothing, and the cursor goes with it.
    void PutBack();
    // A mouse press on the field: a carried stick goes back and the cursor disappears.
    void Hide();

private:
    // Shows the cursor if it is hidden; true when this key did only that.
    bool appear();
    StickPlace startPlace() const;

    PlendorGame& game_;
    CursorView& view_;
    StickPlace cursor_{};
    bool placed_ = false;  // the cursor has had a place before
    bool shown_ = false;
    bool carrying_ = false;
};

}  // namespace plendor
