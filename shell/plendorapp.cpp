// PlendorApp: the program's windows and services, created in order and wired together.
#include "shell/plendorapp.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>
#include <QToolTip>

#include "assets/imagelists.h"
#include "assets/tdlgresources.h"
#include "field/tmainform.h"
#include "platform/audioservice.h"
#include "platform/effectplayer.h"
#include "platform/helpsystem.h"
#include "platform/musicbox.h"
#include "platform/settingsstore.h"
#include "platform/tickcounter.h"
#include "platform/tmediaplayer.h"
#include "scores/highscorelist.h"
#include "scores/settingshighscorestore.h"
#include "scores/tchiffre.h"
#include "scores/thighscoredlg.h"
#include "shell/taboutbox.h"
#include "shell/toptiondlg.h"
#include "shell/ttonguedlg.h"
#include "shell/tyesnodlg.h"
#include "widgets/dialogparts.h"

namespace plendor {

namespace {

constexpr int kGermanRules = 1;
constexpr int kEnglishRules = 2;

// Runs an action whose failure the player must hear of: the error goes to a message box and the
// game goes on.
template <class Action>
void reportingErrors(Action action) {
    try {
        action();
    } catch (const std::exception& e) {
        PlendorApp::ShowError(QString::fromUtf8(e.what()));
    }
}

// The dialog in place, made from args the first time it is asked for.
template <class Dialog, class... Args>
Dialog& madeOnce(std::unique_ptr<Dialog>& dialog, Args&&... args) {
    if (!dialog) {
        dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
    }
    return *dialog;
}

}  // namespace

PlendorApp::PlendorApp(const QString& programDir, const QString& settingsFile,
                       const QString& soundModule)
    : ini_(std::make_unique<SettingsStore>(settingsFile)),
      ScoreScrambler(std::make_unique<TChiffre>()) {
    // Before anything reads the store: a value it cannot read is told here, and read as its
    // default wherever it is read.
    ini_->setErrorReporter(
        [](const std::string& message) { ShowError(QString::fromStdString(message)); });
    values_.ProgramDir = programDir;
    // The shared image lists come first: every window shows pictures from them.
    resources_ = std::make_unique<TDlgResources>();
    bmps_ = LoadImageList(ImageListId::bmps);
    std::vector<QByteArray> waves = LoadWaveList();
    const int effectCount = static_cast<int>(waves.size());
    sound_ = std::make_unique<AudioService>(
        soundModule.isEmpty() ? programDir + AudioService::kModuleName : soundModule,
        std::move(waves),
        std::vector<std::string>{(programDir + AudioService::kOwnSoundFont).toStdString(),
                                 AudioService::kSoundFont});
    effects_ =
        std::make_unique<EffectPlayer>(*sound_, effectCount, [this] { return values_.SoundOn; });
    midi_ = std::make_unique<TMediaPlayer>(*sound_, [this] { return values_.german(); });
    music_ = std::make_unique<MusicBox>(*midi_);
    help_ = std::make_unique<THookHelpSystem>(programDir + "plen.chm");
    // A missing font file is no error: the title is then drawn in a substitute font.
    QFontDatabase::addApplicationFont(programDir + "plen.ttf");
    // The buttons' hints: Arial at 13 pixels, in the system's tool-tip colours.
    QToolTip::setFont(DialogFont(13, false));

    EffectServices services{[this](int32_t n) { effects_->PlayEffect(n); },
                            [](int32_t ms) { BusyDelay(ms); }};
    TmainformHost& host = *this;
    mainform_ = std::make_unique<Tmainform>(values_, *ini_, *resources_, host, services, bmps_);
    // The dialogs are made when first needed (see their accessors): none of them is in the
    // first frame. The player's name is read now all the same, as the other settings are, so a
    // damaged one is told at start and not first when the high scores are shown.
    SettingsHighscoreStore scores(*ini_);
    HighscoreList::StoredPlayerName(scores);

    mainform_->FormCreate();
    discoverMusic();
    mainform_->box()->installEventFilter(this);
    if (auto notice = ini_->takeDamageNotice(values_.german())) {
        ShowError(QString::fromStdString(*notice));
    }
    connect(qApp, &QGuiApplication::commitDataRequest, this, &PlendorApp::commitData);
}

PlendorApp::~PlendorApp() {
    // The main window goes first: its placement is saved and the help closed with it.
    mainform_.reset();
    help_.reset();
    // The players hand their last requests to the sound thread before it ends.
    midi_.reset();
    sound_.reset();
}

bool PlendorApp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == mainform_->box()) {
        watched->removeEventFilter(this);
        // Once the frame is out: the device is opened at once only when something will sound.
        QTimer::singleShot(0, this, [this] { sound_->start(values_.SoundOn || values_.MusicOn); });
    }
    return false;
}

void PlendorApp::show() {
    mainform_->Open();
}

QString PlendorApp::applicationTitle(const QString& programPath) {
    const QString name = QFileInfo(programPath).fileName().section('.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

void PlendorApp::ShowError(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

void PlendorApp::discoverMusic() {
    music_->setMusicOn(values_.MusicOn);
    if (auto error = music_->discover(values_.ProgramDir.toStdString())) {
        ShowError(QString::fromStdString(*error));
    }
    values_.MusicFound = music_->musicFound();
}

TYesNoDlg& PlendorApp::yesNo() {
    return madeOnce(yesNo_, mainform_.get(), *resources_, values_);
}

THighscoreDlg& PlendorApp::highscores() {
    if (!highscores_) {
        madeOnce(highscores_, mainform_.get(), *resources_, *ini_, *ScoreScrambler, values_.Tongue);
        if (highscoreDirection_) {
            highscores_->SetDirection(*highscoreDirection_);
        }
        if (highscoreList_) {
            highscores_->SetINIString(*highscoreList_);
        }
    }
    return *highscores_;
}

TTongueDlg& PlendorApp::tongue() {
    return madeOnce(tongue_, mainform_.get(), *resources_, values_);
}

TOptionDlg& PlendorApp::options() {
    return madeOnce(options_, mainform_.get(), *resources_, values_, *music_,
                    [this] { mainform_->ApplyLanguage(); });
}

TAboutBox& PlendorApp::about() {
    return madeOnce(about_, mainform_.get(), *resources_, values_);
}

int32_t PlendorApp::Ask(int32_t code) {
    return yesNo().Ask(code);
}

void PlendorApp::ShowHighscores(int32_t score, bool viewOnly) {
    reportingErrors([&] { highscores().ShowModal(score, viewOnly); });
}

void PlendorApp::SetHighscoreDirection(int32_t direction) {
    highscoreDirection_ = direction;
    if (highscores_) {
        highscores_->SetDirection(direction);
    }
}

void PlendorApp::SetHighscoreList(const std::string& listName) {
    highscoreList_ = listName;
    if (highscores_) {
        highscores_->SetINIString(listName);
    }
}

void PlendorApp::AskLanguage() {
    askingLanguage_ = true;
    tongue().exec();
    askingLanguage_ = false;
}

void PlendorApp::ShowOptions() {
    options().ShowModal();
}

void PlendorApp::ShowAbout() {
    about().exec();
}

void PlendorApp::ShowRules() {
    help_->ShowContext(values_.german() ? kGermanRules : kEnglishRules);
}

void PlendorApp::MusicTick() {
    // While the first start's language question is open, a failure of the music waits for its
    // answer: it then speaks the language chosen, and no message covers the question.
    if (askingLanguage_ && midi_->failed()) {
        return;
    }
    if (auto error = music_->timerTick()) {
        // The music is off now, so this is shown once; the options show it off at once.
        values_.MusicOn = music_->musicOn();
        if (options_ && options_->isVisible()) {
            options_->BuildTexts();
        }
        ShowError(QString::fromStdString(*error));
    }
}

void PlendorApp::QuitHelp() {
    help_->Quit();
}

void PlendorApp::ReportError(const std::string& message) {
    ShowError(QString::fromStdString(message));
}

void PlendorApp::commitData(QSessionManager& manager) {
    if (!manager.allowsInteraction()) {
        return;
    }
    // The window's own close, as the Exit button asks for it: one question, the window back in
    // its normal state, and after Yes the close step writes this run's settings.
    const bool allowed = mainform_->close();
    manager.release();
    if (!allowed) {
        manager.cancel();
    }
}

}  // namespace plendor
