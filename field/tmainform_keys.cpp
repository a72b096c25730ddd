// Tmainform: play without a mouse: the keys of the field and the tool bar, the keyboard cursor's
// frame, the stick it carries, and the names a screen reader gives.
#include <QGuiApplication>
#include <QLabel>
#include <QShortcut>

#include "field/mainformaccess.h"
#include "field/playfield.h"
#include "field/tmainform.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/keyframe.h"
#include "widgets/timagebutton.h"

namespace plendor {

namespace {

struct ToolKey {
    Tmainform::Button button;
    QKeySequence keys[2];  // the first is the one announced
};

// Desktop conventions: F1 help, Ctrl+Q quit, Ctrl+H high scores, Ctrl+, options; F2 a new game
// as in the classic desktop games, with Ctrl+N beside it.
const ToolKey kToolKeys[] = {
    {Tmainform::StartBtn, {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}},
    {Tmainform::PauseBtn, {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}},
    {Tmainform::HighScoreBtn, {QKeySequence(Qt::CTRL | Qt::Key_H)}},
    {Tmainform::RabbitBtn, {QKeySequence(Qt::CTRL | Qt::Key_R)}},
    {Tmainform::OptionBtn, {QKeySequence(Qt::CTRL | Qt::Key_Comma)}},
    {Tmainform::InfoBtn, {QKeySequence(Qt::CTRL | Qt::Key_I)}},
    {Tmainform::RulesBtn, {QKeySequence(Qt::Key_F1)}},
    {Tmainform::ExitBtn, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
};

}  // namespace

void Tmainform::createKeys() {
    auto addKey = [this](const QKeySequence& key, bool repeats, auto action) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(repeats);
        connect(shortcut, &QShortcut::activated, this, [this, action] {
            if (keysMayAct()) {
                action();
            }
        });
    };
    const std::pair<Qt::Key, Heading> arrows[] = {{Qt::Key_Left, Heading::Left},
                                                  {Qt::Key_Right, Heading::Right},
                                                  {Qt::Key_Up, Heading::Up},
                                                  {Qt::Key_Down, Heading::Down}};
    for (const auto& [key, heading] : arrows) {
        addKey(QKeySequence(key), true, [this, heading = heading] { keys_.Arrow(heading); });
    }
    // Held down, these would take up and put down again and again.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        addKey(QKeySequence(key), false, [this] { keys_.TakeOrPut(); });
    }
    addKey(QKeySequence(Qt::Key_Escape), false, [this] { keys_.PutBack(); });

    for (const ToolKey& tool : kToolKeys) {
        TImageButton* button = buttons_[tool.button];
        for (const QKeySequence& key : tool.keys) {
            if (!key.isEmpty()) {
                addKey(key, false, [button] { button->click(); });
            }
        }
        SetAccessibleShortcut(button, tool.keys[0]);
    }
}

bool Tmainform::keysMayAct() const {
    return QGuiApplication::mouseButtons() == Qt::NoButton && !keys_.MouseDragging();
}

void Tmainform::RedrawPlace(StickPlace place) {
    DrawStickPlace(place.column, place.row);
}

void Tmainform::ShowCarried(StickPlace place) {
    const PixelPoint centre = PlaceCentre(layout_.field, place);
    makeSprite(place.column, centre.x, centre.y);
    frameCarried(place);
}

void Tmainform::MoveCarried(StickPlace place, bool turned) {
    if (!Sprite) {
        return;
    }
    const PixelPoint centre = PlaceCentre(layout_.field, place);
    Sprite->DragTo(centre.x, centre.y);
    if (turned) {
        Sprite->Hide();
        makeSprite(place.column, centre.x, centre.y);
    }
    frameCarried(place);
}

void Tmainform::HideCarried() {
    if (Sprite) {
        Sprite->Hide();
        Sprite.reset();
    }
}

void Tmainform::frameCarried(StickPlace place) {
    // Over the sprite's pixels, never under them: its next move or its end takes the frame away.
    const QRect rect = placeRect(place.column, place.row);
    drawCursorFrame(rect);
    box_->flush(rect);
}

void Tmainform::drawCursorFrame(const QRect& place) {
    DrawKeyFrame(box_->surface(), place);
}

void Tmainform::applyAccessibleTexts() {
    const MainFormAccessTexts a = MainFormAccessTextsFor(values_.german());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const QString hint = buttons_[i]->toolTip();
        SetAccessibleTexts(buttons_[i], a.buttonNames[i],
                           i == RabbitBtn ? a.rabbitDescription : hint);
    }
    scoreLabel_->setAccessibleDescription(a.scoreDescription);
    SetAccessibleTexts(box_, a.fieldName, a.fieldDescription);
}

void Tmainform::describeScore(int32_t score) {
    // The digits are pictures: the reader hears the caption and the number.
    scoreLabel_->setAccessibleName(scoreLabel_->text() + QLatin1Char(' ') + QString::number(score));
}

}  // namespace plendor
