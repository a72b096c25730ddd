// GameRun: one run of the built game under test, with its own settings folder.
#include "tests/e2e/gamerun.h"

#include <unistd.h>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace plendor::e2e {

namespace {

using namespace std::chrono_literals;

// The sanitized game is slow to come up on a loaded machine.
constexpr auto kStartTimeout = 60s;
// Limit for a dialog to appear or to close.
constexpr auto kDialogTimeout = 20s;
// Limit for waitForExit; error boxes are dismissed meanwhile.
constexpr auto kExitTimeout = 60s;

// Button centres inside the dialogs.
constexpr QPoint kGermanBtn(108 + 16 + 25, 12 + 15 + 25);
// Each button centre is an offset from its dialog's top-left corner. Dialogs are told apart only
// by their size.
constexpr QPoint kEnglishBtn(108 + 16 + 25, 12 + 71 + 25);
constexpr QPoint kYesBtn(260 + 25, 100 + 25);
constexpr QPoint kNoBtn(204 + 25, 100 + 25);
// The exit button's centre lies this far left of the client's right edge. askToClose clicks 30 px
// below the client's top.
constexpr int kExitBtnFromRight = 52 - 25;

// Any window of the language or message dialog size counts as the game's own, whatever its title.
bool isGameDialog(const XWindow& w) {
    return (w.rect.width() == kLanguageDialogWidth && w.rect.height() == kLanguageDialogHeight) ||
           (w.rect.width() == kMessageDialogWidth && w.rect.height() == kMessageDialogHeight);
}

}  // namespace

// Each run gets its own home, config and runtime folders, which start() points the game at. The
// runtime folder is limited to its owner, as the XDG base directory rules ask of XDG_RUNTIME_DIR.
GameRun::GameRun(XSession& x, const QString& gameBinary, const QString& workDir)
    : x_(x), binary_(gameBinary), work_(workDir), logFile_(workDir + "/game.log") {
    for (const char* sub : {"home", "config", "runtime"}) {
        QDir().mkpath(work_ + "/" + sub);
    }
    QFile::setPermissions(work_ + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A game still running when the case ends is killed, with up to 10 s to finish, so it does not
// stay on the display.
GameRun::~GameRun() {
    if (running()) {
        process_->kill();
        process_->waitForFinished(10000);
    }
}

// This lies under the config folder that start() passes as XDG_CONFIG_HOME.
QString GameRun::settingsFolder() const {
    return work_ + "/config/Morvane/Plendor";
}

QString GameRun::settingsFile() const {
    return settingsFolder() + "/V1.ini";
}

// Output is appended to the log, so a second start in the same folder keeps the earlier run's
// output.
void GameRun::start(bool withoutFileRights) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", work_ + "/home");
    env.insert("XDG_CONFIG_HOME", work_ + "/config");
    env.insert("XDG_RUNTIME_DIR", work_ + "/runtime");
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(env);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setStandardOutputFile(logFile_, QIODevice::Append);
    // Without root, the normal permission checks already apply, so the game starts plainly. As
    // root, setpriv drops both capabilities from the bounding and inheritable sets before running
    // it.
    if (withoutFileRights && geteuid() == 0) {
        // Root passes every permission check; without these two capabilities it does not.
        const QString caps = "-dac_override,-dac_read_search";
        process_->start("setpriv", {"--bounding-set=" + caps, "--inh-caps=" + caps, "--", binary_});
    } else {
        process_->start(binary_, {});
    }
    check(process_->waitForStarted(10000), "the game could not be started: " + binary_);
}

bool GameRun::running() const {
    // Without an event loop of ours the process's end is noticed only while waiting for it.
    return process_ && process_->state() != QProcess::NotRunning && !process_->waitForFinished(0);
}

// Polls every 250 ms for up to 60 s. It fails at once if the game has ended, and answers error
// boxes each round.
XWindow GameRun::waitForMainWindow() {
    std::optional<XWindow> main;
    const bool up = waitUntil(
        [&] {
            check(running(), "the game ended before its window was shown; see " + logFile_);
            // A damaged settings file is reported before the window shows.
            dismissErrorBoxes();
            main = x_.windowNamed(kMainWindowTitle);
            return main.has_value();
        },
        kStartTimeout, 250ms);
    check(up, "the main window did not appear");
    return *main;
}

// Reads the window once without waiting and fails if it is not there.
XWindow GameRun::mainWindow() const {
    const std::optional<XWindow> main = x_.windowNamed(kMainWindowTitle);
    check(main.has_value(), "the main window is not on screen");
    return *main;
}

std::optional<XWindow> GameRun::languageDialog() const {
    return x_.windowOfSize(kLanguageDialogWidth, kLanguageDialogHeight);
}

// Waits for the dialog, clicks the chosen button and then waits for the dialog to close, each for
// up to 20 s.
void GameRun::chooseLanguage(bool german) {
    std::optional<XWindow> dialog;
    check(waitUntil([&] { return (dialog = languageDialog()).has_value(); }, kDialogTimeout),
          "the language question did not appear");
    x_.click(dialog->rect.topLeft() + (german ? kGermanBtn : kEnglishBtn));
    check(waitUntil([&] { return !languageDialog(); }, kDialogTimeout),
          "the language question did not close after a language was chosen");
}

// Any visible window that is at least 100x50, not screen-sized at the origin, not titled as the
// main window and not of a game dialog's size is taken as an error box and gets Return. The count
// also adds to errorBoxes_.
int GameRun::dismissErrorBoxes() {
    const QSize screen = x_.screenSize();
    int count = 0;
    for (const XWindow& w : x_.visibleWindows()) {
        const bool root = w.rect.topLeft() == QPoint(0, 0) && w.rect.size() == screen;
        if (root || w.name == kMainWindowTitle || isGameDialog(w) || w.rect.width() < 100 ||
            w.rect.height() < 50) {
            continue;
        }
        x_.key(w, "Return");
        ++count;
    }
    errorBoxes_ += count;
    return count;
}

XWindow GameRun::askToClose() {
    const XWindow main = mainWindow();
    x_.click({main.rect.right() + 1 - kExitBtnFromRight, main.rect.top() + 30});
    return waitForDialog(kMessageDialogWidth, kMessageDialogHeight, "the close question");
}

XWindow GameRun::waitForDialog(int width, int height, const QString& what) {
    std::optional<XWindow> dialog;
    check(waitUntil([&] { return (dialog = x_.windowOfSize(width, height)).has_value(); },
                    kDialogTimeout),
          what + " did not appear");
    return *dialog;
}

// Only clicks. Callers wait for the dialog to close or the game to exit.
void GameRun::answer(const XWindow& dialog, Answer a) {
    x_.click(dialog.rect.topLeft() + (a == Answer::Yes ? kYesBtn : kNoBtn));
}

// Error boxes keep being answered while waiting, so a box shown during the close does not hold the
// game open. The exit code is returned only after a normal exit; a crash fails the check.
int GameRun::waitForExit() {
    const bool ended = waitUntil(
        [&] {
            if (!running()) {
                return true;
            }
            dismissErrorBoxes();
            return false;
        },
        kExitTimeout, 250ms);
    check(ended, "the game did not end");
    check(process_->exitStatus() == QProcess::NormalExit, "the game crashed; see " + logFile_);
    return process_->exitCode();
}

}  // namespace plendor::e2e
