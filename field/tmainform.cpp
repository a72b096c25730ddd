// Tmainform: construction, layout, the life cycle of the main window and its tool-bar handlers.
#include "field/tmainform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "assets/facetables.h"
#include "assets/tdlgresources.h"
#include "field/mainformtexts.h"
#include "field/playfield.h"
#include "platform/openingeffect.h"
#include "platform/placement.h"
#include "platform/settingsstore.h"
#include "widgets/tgraphiclabel.h"
#include "widgets/timagebutton.h"
#include "widgets/tpanelfill.h"

namespace plendor {

namespace {

constexpr int kDesignWidth = 605;
constexpr int kDesignHeight = 478;
constexpr int kTimerInterval = 333;
constexpr QRgb kScoreColour = qRgb(254, 201, 18);

struct ButtonSpec {
    ButtonFace face;
    int left;  // design position; the right group follows the right edge
};
constexpr std::array<ButtonSpec, 8> kButtons = {{
    {ButtonFace::StartBtn, 4},
    {ButtonFace::PauseBtn, 56},
    {ButtonFace::HighScoreBtn, 108},
    {ButtonFace::RabbitBtn, 160},
    {ButtonFace::OptionBtn, 368},
    {ButtonFace::InfoBtn, 420},
    {ButtonFace::RulesBtn, 472},
    {ButtonFace::ExitBtn, 524},
}};

PlacementRect toPlacementRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

Tmainform::Tmainform(ProgramValues& values, SettingsStore& ini, const TDlgResources& resources,
                     TmainformHost& host, EffectServices effects, const TBitmapList& bmps)
    : values_(values),
      ini_(ini),
      host_(host),
      effects_(std::move(effects)),
      bmps_(bmps),
      digits_(toSurfaceFormat(bmps.item(0))),
      fieldTile_(toSurfaceFormat(bmps.item(1))),
      woodTile_(toSurfaceFormat(bmps.item(2))),
      stickH_(toSurfaceFormat(bmps.item(3))),
      stickV_(toSurfaceFormat(bmps.item(4))),
      game_(*this) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);
    resize(kDesignWidth, kDesignHeight);
    createComponents(resources);
    createKeys();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTimerInterval);
    connect(&timer_, &QTimer::timeout, this, &Tmainform::Timer1Timer);
    opening_ = new OpeningEffect(this);
    connect(opening_, &OpeningEffect::finished, this, &QWidget::show);
}

Tmainform::~Tmainform() {
    savePlacement();
}

SurfaceWidget* Tmainform::box() const {
    return box_;
}

void Tmainform::createComponents(const TDlgResources& resources) {
    tool_ = new TPanelFill(this);
    tool_->setPicture(&bmps_, 2);
    tool_->setGeometry(0, 0, width(), kToolBarHeight);

    using Handler = void (Tmainform::*)();
    const std::array<Handler, 8> handlers = {&Tmainform::StartBtnClick,
                                             &Tmainform::PauseBtnClick,
                                             &Tmainform::HighScoreBtnClick,
                                             &Tmainform::RabbitBtnClick,
                                             nullptr,
                                             nullptr,
                                             nullptr,
                                             nullptr};
    for (size_t i = 0; i < kButtons.size(); ++i) {
        auto* button = new TImageButton(tool_);
        const TBitmapList& list =
            FaceListOf(kButtons[i].face) == ListId::bmps ? bmps_ : resources.btns;
        button->setFaces(&list, FaceTableFor(kButtons[i].face));
        button->setGeometry(kButtons[i].left, 5, 50, 50);
        if (handlers[i]) {
            connect(button, &TImageButton::clicked, this, handlers[i]);
        }
        buttons_[i] = button;
    }
    connect(buttons_[OptionBtn], &TImageButton::clicked, this, [this] { host_.ShowOptions(); });
    connect(buttons_[InfoBtn], &TImageButton::clicked, this, [this] {
        host_.ShowAbout();
        RefreshToolBar();
    });
    connect(buttons_[RulesBtn], &TImageButton::clicked, this, [this] { host_.ShowRules(); });
    connect(buttons_[ExitBtn], &TImageButton::clicked, this, &QWidget::close);
    TImageButton* rabbit = buttons_[RabbitBtn];
    rabbit->setGroupIndex(1);
    rabbit->setAllowAllUp(true);
    rabbit->setAllowMouseOver(false);

    scoreLabel_ = new QLabel(tool_);
    scoreLabel_->setGeometry(272, 4, 37, 13);
    QFont small("Sans Serif");
    small.setPixelSize(11);
    scoreLabel_->setFont(small);
    QPalette yellow = scoreLabel_->palette();
    yellow.setColor(QPalette::WindowText, QColor(kScoreColour));
    scoreLabel_->setPalette(yellow);
    scoreLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    box_ = new PlayField(this);
    box_->setGeometry(0, kToolBarHeight, width(), height() - kToolBarHeight);
    connect(box_, &PlayField::pressed, this, &Tmainform::MouseDown);
    connect(box_, &PlayField::moved, this, &Tmainform::MouseMove);
    connect(box_, &PlayField::released, this, &Tmainform::boxMouseUp);

    bar_ = new TFillBar(box_);
    bar_->setPicture(&bmps_, 2);
    bar_->setColor(Qt::black);
    bar_->setAttribute(Qt::WA_TransparentForMouseEvents);

    titleLabel_ = new TGraphicLabel(box_);
    titleLabel_->setCaption("Plendor");
    titleLabel_->setFontColor(Qt::black);
    titleLabel_->setColor(Qt::black);
    titleLabel_->setStyle(EffectStyle::SunkenShadow, true);
    titleLabel_->setLightColor(QColor(207, 179, 65));
    titleLabel_->setShadowColor(QColor(83, 38, 17));
    titleLabel_->setLightDepth(1);
    titleLabel_->setShadowDepth(1);
    titleLabel_->setTracing(1);
    titleLabel_->setAngle(90);
    titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Tmainform::FormCreate() {
    setWindowTitle("Plendor V1.1");
    QFont title("ZerID");
    title.setPixelSize(48);
    titleLabel_->setFont(title);

    // A value the store cannot read is reported by the store and read as its default.
    values_.Tongue = ini_.readInteger(kCommonSection, "tongue", kTongueUnset);
    values_.SoundOn = ini_.readBool(kCommonSection, "sound", true);
    values_.MusicOn = ini_.readBool(kCommonSection, "music", true);
    game_.RabbitMode = ini_.readBool(kCommonSection, "rabbit", true);
    buttons_[RabbitBtn]->setPressed(game_.RabbitMode);

    // The window takes its place and size before anything is drawn, so the field is laid out
    // and drawn once, at the size it is shown in.
    restorePlacement();
    placeChildren();
    ComputeLayout();
    game_.DealGame();
    ApplyLanguage();
    game_.Dragging = false;
    // The timer runs from here on, so the music starts with the first tick of the event loop,
    // before the first activation and its language question.
    timer_.start();
}

void Tmainform::ApplyLanguage() {
    const MainFormTexts t = MainFormTextsFor(values_.german());
    buttons_[StartBtn]->setToolTip(t.start);
    buttons_[RulesBtn]->setToolTip(t.rules);
    buttons_[PauseBtn]->setToolTip(t.pause);
    buttons_[HighScoreBtn]->setToolTip(t.highScore);
    buttons_[ExitBtn]->setToolTip(t.exit);
    buttons_[InfoBtn]->setToolTip(t.info);
    buttons_[OptionBtn]->setToolTip(t.option);
    scoreLabel_->setText(t.scoreCaption);
    scoreLabel_->adjustSize();
    applyAccessibleTexts();
    DrawScore();
}

void Tmainform::ComputeLayout() {
    const int w = width(), h = height();
    layout_ = ComputeFieldLayout(w, h);
    QFont title = titleLabel_->font();
    title.setPointSize(std::max(1, layout_.titleFontPoints));
    titleLabel_->setFont(title);
    titleLabel_->setGeometry(layout_.titleLeft, layout_.titleTop - kToolBarHeight,
                             layout_.titleWidth, layout_.titleHeight);
    bar_->setGeometry(layout_.barLeft, bar_->y(), layout_.barWidth, bar_->height());
}

void Tmainform::placeChildren() {
    tool_->setGeometry(0, 0, width(), kToolBarHeight);
    box_->setGeometry(0, kToolBarHeight, width(), std::max(0, height() - kToolBarHeight));
    for (int i = 0; i < 4; ++i) {
        buttons_[ExitBtn - i]->move(RightButtonLeft(width(), i), 5);
    }
}

void Tmainform::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
    ComputeLayout();
    Paint();
    // The repaint drew over a dragged stick's sprite, whose saved pixels are of the old layout:
    // a new sprite of the new size takes up the fresh field under the pointer.
    if (Sprite) {
        const int32_t x = Sprite->Left + Sprite->GrabDX, y = Sprite->Top + Sprite->GrabDY;
        Sprite.reset();
        makeSprite(game_.DragOver.column, x, y);
        if (keys_.Carrying()) {
            MoveCarried(keys_.Cursor(), false);
        }
    }
    tool_->flush();
}

void Tmainform::Open() {
    if (opening_->running()) {
        return;  // the window appears when the effect under way ends
    }
    // The effect needs to know where the window will be.
    restorePlacement();
    if (!opening_->Start(*this)) {
        show();
    }
}

void Tmainform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    restorePlacement();
    if (!shownOnce_) {
        shownOnce_ = true;
        // Without a window manager the window is never activated; the first activation's step
        // must run all the same once the window is up.
        QTimer::singleShot(0, this, [this] {
            activateWindow();
            Activate();
        });
    }
}

void Tmainform::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Activate();
    }
}

void Tmainform::Activate() {
    if (!FirstActivation) {
        return;
    }
    FirstActivation = false;
    if (values_.Tongue == kTongueUnset) {
        // The tool bar was laid out after the creation step drew the score; draw it again so the
        // score shows behind the question.
        DrawScore();
        host_.AskLanguage();
    }
    ApplyLanguage();
    Paint();
    timer_.start();
    host_.SetHighscoreDirection(1);
    host_.SetHighscoreList(game_.RabbitMode ? "hsb" : "hsa");
}

void Tmainform::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    closing_ = true;
    CloseForm();
    event->accept();
    emit closed();
}

bool Tmainform::CloseQuery() {
    const bool allowed = host_.Ask(3) == kAnswerYes;
    RefreshToolBar();
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    }
    return allowed;
}

void Tmainform::CloseForm() {
    timer_.stop();
    host_.QuitHelp();
    reportingErrors([&] {
        ini_.writeBool(kCommonSection, "sound", values_.SoundOn);
        ini_.writeBool(kCommonSection, "music", values_.MusicOn);
        ini_.writeBool(kCommonSection, "rabbit", game_.RabbitMode);
        ini_.writeInteger(kCommonSection, "tongue", values_.Tongue);
    });
}

void Tmainform::restorePlacement() {
    if (placementRestored_) {
        return;
    }
    placementRestored_ = true;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // The stored rectangle is the window's client area on the screen: its frame is the window
    // manager's and unknown before the window is mapped, so storing the client area keeps the
    // window from growing by the frame at every start.
    setMinimumSize(kMinWindowWidth, kMinWindowHeight);
    Placement current;
    current.normal = toPlacementRect(geometry());
    const Placement p = LoadPlacement(ini_, current, toPlacementRect(screen->virtualGeometry()),
                                      toPlacementRect(screen->availableGeometry()));
    setGeometry(p.normal.left, p.normal.top, p.normal.width(), p.normal.height());
    if (p.showState == kShowMaximised) {
        setWindowState(Qt::WindowMaximized);
    } else if (p.showState == kShowMinimised) {
        setWindowState(Qt::WindowMinimized);
    }
}

void Tmainform::savePlacement() {
    // A window never shown has no place of its own to keep.
    if (!shownOnce_) {
        return;
    }
    Placement p;
    p.showState = isMaximized() ? kShowMaximised : isMinimized() ? kShowMinimised : kShowNormal;
    p.normal = toPlacementRect(p.showState == kShowNormal ? geometry() : normalGeometry());
    reportingErrors([&] { SavePlacement(ini_, p); });
}

template <class Action>
void Tmainform::reportingErrors(Action action) {
    try {
        action();
    } catch (const SettingsError& e) {
        host_.ReportError(e.what());
    }
}

void Tmainform::HighScoreBtnClick() {
    host_.ShowHighscores(0, true);
    RefreshToolBar();
}

void Tmainform::Timer1Timer() {
    host_.MusicTick();
    game_.Timer1Timer();
}

}  // namespace plendor
