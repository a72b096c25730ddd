// SettingsHighscoreStore: the high-score lists' values kept in the settings section "common".
#pragma once

#include "scores/highscorelist.h"

namespace plendor {

class SettingsStore;

// Reads and writes go straight to the settings file; a failing write throws SettingsError. What
// the player must hear of goes to the settings store's reporter.
class SettingsHighscoreStore : public HighscoreStore {
public:
    explicit SettingsHighscoreStore(SettingsStore& settings) : settings_(settings) {}

    std::string readString(const std::string& name, const std::string& def) override;
    std::vector<std::string> readStrings(const std::vector<std::string>& names,
                                         const std::string& def) override;
    void writeStrings(const std::vector<std::pair<std::string, std::string>>& values) override;
    void reportUnreadable(const std::vector<std::string>& messages) override;
    void reportError(const std::string& message) override;

private:
    SettingsStore& settings_;
};

}  // namespace plendor
