// TmainformHost: what the main window needs of the dialogs and services around it.
#pragma once

#include <cstdint>
#include <string>

namespace plendor {

class TmainformHost {
public:
    virtual ~TmainformHost() = default;

    // The message dialog: shows a coded message and returns 6 (Yes) or 7 (No).
    virtual int32_t Ask(int32_t code) = 0;
    // The high-score dialog: view the list, or offer a won game's score for entry.
    virtual void ShowHighscores(int32_t score, bool viewOnly) = 0;
    virtual void SetHighscoreDirection(int32_t direction) = 0;
    virtual void SetHighscoreList(const std::string& listName) = 0;
    // The language question at the first start; sets Tongue when the player chooses.
    virtual void AskLanguage() = 0;
    virtual void ShowOptions() = 0;
    virtual void ShowAbout() = 0;
    virtual void ShowRules() = 0;
    // Keeps the music going; called first at every timer tick.
    virtual void MusicTick() = 0;
    // The help system's shut-down at the close step.
    virtual void QuitHelp() = 0;
    // The application's error message box, for failures of the settings store and the like.
    virtual void ReportError(const std::string& message) = 0;
};

}  // namespace plendor
