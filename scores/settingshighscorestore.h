// SettingsHighscoreStore: the high-score lists' values kept in the settings section "common".
#pragma once

#include "scores/highscorelist.h"

namespace plendor {

class SettingsStore;

// Reads and writes go straight to the settings file; a failing store throws SettingsError.
class SettingsHighscoreStore : public HighscoreStore {
public:
    explicit SettingsHighscoreStore(SettingsStore& settings) : settings_(settings) {}

    std::string readString(const std::string& name, const std::string& def) override;
    void writeStrings(const std::vector<std::pair<std::string, std::string>>& values) override;

private:
    SettingsStore& settings_;
};

}  // namespace plendor
