// KeyboardPlay: the play field's keys: a cursor on the stick places that takes up, carries and
// puts down sticks through the game's own press, move and release.
#include "core/keyboardplay.h"

namespace plendor {

namespace {
// The middle of the board, for a board without sticks.
constexpr StickPlace kMiddlePlace{7, 6};
}  // namespace

bool KeyboardPlay::FramedAt(int32_t column, int32_t row) const {
    return shown_ && !game_.Dragging && cursor_ == StickPlace{column, row};
}

void KeyboardPlay::Arrow(Heading heading) {
    if (MouseDragging() || appear()) {
        return;
    }
    const StickPlace old = cursor_;
    cursor_ = StepFrom(old, heading);
    if (cursor_ == old) {
        return;
    }
    if (carrying_) {
        view_.MoveCarried(cursor_, game_.MoveOver(cursor_));
    } else {
        view_.RedrawPlace(old);
        view_.RedrawPlace(cursor_);
    }
}

void KeyboardPlay::TakeOrPut() {
    if (MouseDragging() || appear()) {
        return;
    }
    if (carrying_) {
        view_.HideCarried();
        carrying_ = false;
        game_.ReleaseOn(cursor_);
        // A refused drop sends the stick home and leaves this place as the sprite found it.
        view_.RedrawPlace(cursor_);
        return;
    }
    if (game_.PressOn(cursor_)) {
        carrying_ = true;
        view_.ShowCarried(cursor_);
    }
}

void KeyboardPlay::PutBack() {
    if (!carrying_) {
        return;
    }
    view_.HideCarried();
    carrying_ = false;
    cursor_ = game_.DragFrom;
    game_.ReleaseOn(cursor_);
}

void KeyboardPlay::Hide() {
    if (!shown_) {
        return;
    }
    shown_ = false;
    PutBack();
    view_.RedrawPlace(cursor_);
}

bool KeyboardPlay::appear() {
    if (shown_) {
        return false;
    }
    if (!placed_) {
        cursor_ = startPlace();
        placed_ = true;
    }
    shown_ = true;
    view_.RedrawPlace(cursor_);
    return true;
}

StickPlace KeyboardPlay::startPlace() const {
    for (int32_t i = 0; i < kBoardSize; ++i) {
        for (int32_t j = 0; j < kBoardSize; ++j) {
            if (game_.Board[i][j] != 0) {
                return {i, j};
            }
        }
    }
    return kMiddlePlace;
}

}  // namespace plendor
