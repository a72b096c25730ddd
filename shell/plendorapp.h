// PlendorApp: the program's windows and services, created in order and wired together.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/programvalues.h"
#include "field/tmainformhost.h"
#include "platform/tbitmaplist.h"

class QByteArray;
class QSessionManager;

namespace plendor {

class AudioService;
class EffectPlayer;
class MusicBox;
class SettingsStore;
class TAboutBox;
class TChiffre;
class TDlgResources;
class THighscoreDlg;
class THookHelpSystem;
class TMediaPlayer;
class Tmainform;
class TOptionDlg;
class TTongueDlg;
class TYesNoDlg;

class PlendorApp : public QObject, private TmainformHost {
    Q_OBJECT
public:
    // programDir ends in a separator; settingsFile is the per-user settings file; soundModule is
    // the sound module's file, by default the one beside the program.
    PlendorApp(const QString& programDir, const QString& settingsFile,
               const QString& soundModule = {});
    ~PlendorApp() override;

    Tmainform& mainform() { return *mainform_; }
    // The dialogs, each made the first time it is asked for.
    TYesNoDlg& yesNo();
    THighscoreDlg& highscores();
    TTongueDlg& tongue();
    TOptionDlg& options();
    TAboutBox& about();
    ProgramValues& values() { return values_; }
    SettingsStore& settings() { return *ini_; }
    THookHelpSystem& help() { return *help_; }

    // Opens the main window: it appears once its opening effect has played, and its first
    // activation follows from the event loop.
    void show();

    // The title of the program's message boxes: the program file's name up to its first dot,
    // every character after the first in lower case.
    static QString applicationTitle(const QString& programPath);
    // The application's error message box.
    static void ShowError(const QString& message);

private:
    int32_t Ask(int32_t code) override;
    void ShowHighscores(int32_t score, bool viewOnly) override;
    void SetHighscoreDirection(int32_t direction) override;
    void SetHighscoreList(const std::string& listName) override;
    void AskLanguage() override;
    void ShowOptions() override;
    void ShowAbout() override;
    void ShowRules() override;
    void MusicTick() override;
    void QuitHelp() override;
    void ReportError(const std::string& message) override;

    // Logging off or shutting down: the main window's close, which asks first; No refuses.
    void commitData(QSessionManager& manager);
    void discoverMusic();
    // Starts the sound thread once the main window has shown its first frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

    ProgramValues values_;
    std::unique_ptr<SettingsStore> ini_;
    std::unique_ptr<TChiffre> ScoreScrambler;
    std::unique_ptr<TDlgResources> resources_;
    TBitmapList bmps_;
    std::unique_ptr<AudioService> sound_;
    std::unique_ptr<EffectPlayer> effects_;
    std::unique_ptr<TMediaPlayer> midi_;
    std::unique_ptr<MusicBox> music_;
    std::unique_ptr<THookHelpSystem> help_;
    std::unique_ptr<Tmainform> mainform_;
    std::unique_ptr<THighscoreDlg> highscores_;
    std::unique_ptr<TYesNoDlg> yesNo_;
    std::unique_ptr<TTongueDlg> tongue_;
    std::unique_ptr<TOptionDlg> options_;
    std::unique_ptr<TAboutBox> about_;
    // What the high-score list is set to before its dialog is made.
    std::optional<int32_t> highscoreDirection_;
    std::optional<std::string> highscoreList_;
    bool askingLanguage_ = false;  // the language question is open
};

}  // namespace plendor
