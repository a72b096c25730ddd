// Tmainform: mouse dragging with the sprite, and what the rules ask of the window.
#include "field/playfield.h"
#include "field/tmainform.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"

namespace plendor {

// Even columns give a vertical sprite. It is centred on (x, y) and then grabbed there, so DragTo
// keeps the point under the cursor at that offset.
void Tmainform::makeSprite(int32_t column, int32_t x, int32_t y) {
    const FieldGeometry& g = layout_.field;
    const bool vertical = column % 2 == 0;
    const int32_t w = 2 * (vertical ? g.StickHalfWidth : g.StickHalfLength);
    const int32_t h = 2 * (vertical ? g.StickHalfLength : g.StickHalfWidth);
    Sprite = std::make_unique<tSprite>(box_, w, h);
    Sprite->SetImage(vertical ? &stickV_ : &stickH_, 0, 0);
    if (SpriteMask.isNull()) {
        // All black: the And step clears the stick's rectangle before the Or step draws it.
        SpriteMask = QImage(320, 320, QImage::Format_RGB32);
        SpriteMask.fill(Qt::black);
    }
    // compose reads a Width by Height block of the mask, so the mask must cover the stick's size.
    Sprite->SetMask(&SpriteMask, 0, 0);
    Sprite->MoveTo(x - w / 2, y - h / 2);
    Sprite->Show();
    Sprite->Grab(x, y);
}

void Tmainform::MouseDown(int32_t x, int32_t y) {
    // A mouse press hides the keyboard cursor.
    keys_.Hide();
    // The sprite is made only when the game reports a taken stick.
    if (const auto taken = game_.MouseDown(layout_.field, x, y)) {
        makeSprite(taken->column, x, y);
    }
}

void Tmainform::MouseMove(int32_t x, int32_t y) {
    if (!game_.Dragging || !Sprite) {
        return;
    }
    Sprite->DragTo(x, y);
    // A true result rebuilds the sprite for DragOver's column, whose parity sets its orientation.
    if (game_.MouseMove(layout_.field, x, y)) {
        Sprite->Hide();
        makeSprite(game_.DragOver.column, x, y);
    }
}

void Tmainform::boxMouseUp(int32_t x, int32_t y) {
    // The sprite goes even when a new game has ended the drag meanwhile.
    if (Sprite) {
        Sprite->Hide();
        Sprite.reset();
    }
    // The sprite restores the pixels under it first; if the game redrew the drop first, the
    // restore would paint old pixels over it.
    game_.boxMouseUp(layout_.field, x, y);
}

void Tmainform::PlayEffect(int32_t effect) {
    // An empty function object is skipped, so no sound or wait happens without the services.
    if (effects_.playEffect) {
        effects_.playEffect(effect);
    }
}

void Tmainform::BusyDelay(int32_t milliseconds) {
    if (effects_.busyDelay) {
        effects_.busyDelay(milliseconds);
    }
}

int32_t Tmainform::Ask(int32_t message) {
    return host_.Ask(message);
}

void Tmainform::SetTimerEnabled(bool enabled) {
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void Tmainform::EnterHighScore(int32_t score) {
    host_.ShowHighscores(score, false);
}

void Tmainform::SetINIString(const std::string& listName) {
    host_.SetHighscoreList(listName);
}

void Tmainform::RefreshToolBar() {
    tool_->update();
}

void Tmainform::RefreshWindow() {
    update();
    // update() only schedules the widget's repaint; Paint() redraws the play field's surface at
    // once.
    Paint();
}

void Tmainform::SetRabbitButtonPressed(bool pressed) {
    buttons_[RabbitBtn]->setPressed(pressed);
}

}  // namespace plendor
