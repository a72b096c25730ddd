// Tmainform: the main window with the tool bar, the play field, the title and the reserve bar.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/game.h"
#include "core/keyboardplay.h"
#include "field/layout.h"
#include "field/programvalues.h"
#include "field/tmainformhost.h"
#include "field/tsprite.h"
#include "platform/surfacewidget.h"
#include "platform/tbitmaplist.h"

class QLabel;

namespace plendor {

class OpeningEffect;
class PlayField;
class SettingsStore;
class TDlgResources;
class TFillBar;
class TGraphicLabel;
class TImageButton;
class TPanelFill;

// The sound effects and the blocking wait of the animations.
struct EffectServices {
    std::function<void(int32_t)> playEffect;
    std::function<void(int32_t)> busyDelay;
};

class Tmainform : public QWidget, private GameView, private CursorView {
    Q_OBJECT
public:
    Tmainform(ProgramValues& values, SettingsStore& ini, const TDlgResources& resources,
              TmainformHost& host, EffectServices effects, const TBitmapList& bmps);
    ~Tmainform() override;

    // Creation step: settings, placement, layout, the first deal, texts.
    void FormCreate();
    // The first show: the window goes where it was last, the opening effect plays towards it
    // while the event loop runs, and then the window appears.
    void Open();
    // Sets the hints and the score caption in the current language and redraws the score.
    void ApplyLanguage();

    PlendorGame& game() { return game_; }
    const FieldLayout& layout() const { return layout_; }
    SurfaceWidget* box() const;
    TPanelFill* tool() const { return tool_; }
    QLabel* ScoreLabel() const { return scoreLabel_; }
    TFillBar* bar() const { return bar_; }
    TGraphicLabel* TitleLabel() const { return titleLabel_; }
    QTimer& Timer() { return timer_; }
    TImageButton* button(int index) const { return buttons_[index]; }
    OpeningEffect& opening() const { return *opening_; }

    // Tool bar buttons, by position from the left.
    enum Button {
        StartBtn,
        PauseBtn,
        HighScoreBtn,
        RabbitBtn,
        OptionBtn,
        InfoBtn,
        RulesBtn,
        ExitBtn
    };

    // A stick carried by the keys goes back first: these change the game under it.
    void StartBtnClick() {
        keys_.PutBack();
        game_.StartBtnClick();
    }
    void PauseBtnClick() {
        keys_.PutBack();
        game_.PauseBtnClick();
    }
    void RabbitBtnClick() {
        keys_.PutBack();
        game_.RabbitBtnClick();
    }
    void HighScoreBtnClick();
    void Timer1Timer();

    // Mouse events of the play field, in play-field pixels.
    void MouseDown(int32_t x, int32_t y);
    void MouseMove(int32_t x, int32_t y);
    void boxMouseUp(int32_t x, int32_t y);

    // The full repaint of the play field.
    void Paint();

    // The play field's keyboard cursor (keys in tmainform_keys.cpp).
    const KeyboardPlay& keys() const { return keys_; }

signals:
    // The close was allowed and the settings are written: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // GameView: what the rules draw, play and ask.
    void DrawStickPlace(int32_t column, int32_t row) override;
    void DrawWantedSlot(int32_t slot) override;
    void DrawReserveBar() override;
    void DrawScore() override;
    void PlayEffect(int32_t effect) override;
    void BusyDelay(int32_t milliseconds) override;
    int32_t Ask(int32_t message) override;
    void SetTimerEnabled(bool enabled) override;
    void EnterHighScore(int32_t score) override;
    void SetINIString(const std::string& listName) override;
    void RefreshToolBar() override;
    void RefreshWindow() override;
    void SetRabbitButtonPressed(bool pressed) override;

    // CursorView: the keyboard cursor's frame and the sprite of a stick carried by the keys.
    void RedrawPlace(StickPlace place) override;
    void ShowCarried(StickPlace place) override;
    void MoveCarried(StickPlace place, bool turned) override;
    void HideCarried() override;
    void frameCarried(StickPlace place);
    void drawCursorFrame(const QRect& place);
    // The rectangle a stick on that place fills, in play-field pixels.
    QRect placeRect(int32_t column, int32_t row) const;
    void createKeys();
    // Neither a mouse button held nor a stick taken by the mouse: the keys may act.
    bool keysMayAct() const;
    void applyAccessibleTexts();
    void describeScore(int32_t score);

    void createComponents(const TDlgResources& resources);
    // The wood of the play field in rect, its tiles laid from origin: what an empty place or
    // panel shows. Black where the picture is missing.
    void drawWood(const QRect& rect, QPoint origin = {0, 0});
    // The tool bar, the play field and the right-hand buttons follow the window's size.
    void placeChildren();
    void ComputeLayout();
    void Activate();
    bool CloseQuery();
    void CloseForm();
    // Once, at the first show or before it: the stored placement, or a centred window.
    void restorePlacement();
    void savePlacement();
    void makeSprite(int32_t column, int32_t x, int32_t y);
    // Runs a settings-store operation; a failure goes to the application's error box.
    template <class Action>
    void reportingErrors(Action action);

    ProgramValues& values_;
    SettingsStore& ini_;
    TmainformHost& host_;
    EffectServices effects_;
    const TBitmapList& bmps_;
    // The list pictures converted once to the surfaces' pixel format.
    QImage digits_, fieldTile_, woodTile_, stickH_, stickV_;

    PlendorGame game_;
    KeyboardPlay keys_{game_, *this};
    FieldLayout layout_;
    QImage SpriteMask;  // made at the first drag
    std::unique_ptr<tSprite> Sprite;

    TPanelFill* tool_ = nullptr;
    std::array<TImageButton*, 8> buttons_{};
    QLabel* scoreLabel_ = nullptr;
    PlayField* box_ = nullptr;
    TFillBar* bar_ = nullptr;
    TGraphicLabel* titleLabel_ = nullptr;
    QTimer timer_;
    OpeningEffect* opening_ = nullptr;

    bool FirstActivation = true;
    bool placementRestored_ = false;
    bool shownOnce_ = false;  // the first show has queued the first activation
    bool closing_ = false;
};

}  // namespace plendor
