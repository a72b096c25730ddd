// GameRun: one run of the built game under test, with its own settings folder.
#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <memory>

#include "tests/e2e/xsession.h"

namespace plendor::e2e {

inline constexpr int kLanguageDialogWidth = 408;
inline constexpr int kLanguageDialogHeight = 162;
inline constexpr int kMessageDialogWidth = 319;
inline constexpr int kMessageDialogHeight = 158;
inline constexpr int kHighscoreDialogWidth = 320;
inline constexpr int kHighscoreDialogHeight = 476;
inline constexpr char kMainWindowTitle[] = "Plendor V1.1";

enum class Answer { Yes, No };

class GameRun {
public:
    // workDir holds the run's home, settings and runtime folders; they survive the run so that
    // a second run sees the first one's settings.
    GameRun(XSession& x, const QString& gameBinary, const QString& workDir);
    GameRun(GameRun&&) = default;
    ~GameRun();

    QString settingsFile() const;
    QString settingsFolder() const;

    // Starts the game. Without file rights the game cannot write past file permissions even
    // when the tests run as root.
    void start(bool withoutFileRights = false);
    bool running() const;
    XWindow waitForMainWindow();
    XWindow mainWindow() const;

    // The language question: its window when it is on screen.
    std::optional<XWindow> languageDialog() const;
    void chooseLanguage(bool german);

    // Closes every message box of the game's error handling that is on screen; the count.
    int dismissErrorBoxes();
    // How many were closed in this run.
    int errorBoxes() const { return errorBoxes_; }

    // Waits for a dialog of the game by its size; what names it in the failure.
    XWindow waitForDialog(int width, int height, const QString& what);

    // The exit button, the close question, and the answer given with the dialog's own button.
    XWindow askToClose();
    void answer(const XWindow& dialog, Answer a);
    // Waits for the process to end, closing error boxes meanwhile; its exit code.
    int waitForExit();

    const QString& log() const { return logFile_; }

private:
    XSession& x_;
    QString binary_;
    QString work_;
    QString logFile_;
    std::unique_ptr<QProcess> process_;
    int errorBoxes_ = 0;
};

}  // namespace plendor::e2e
