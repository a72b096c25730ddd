// SettingsHighscoreStore: the high-score lists' values kept in the settings section "common".
#include "scores/settingshighscorestore.h"

#include "platform/settingsstore.h"

namespace plendor {

// Every call forwards to the settings store under the single section kCommonSection, so all lists
// share one section and differ only by value name.
std::string SettingsHighscoreStore::readString(const std::string& name, const std::string& def) {
    return settings_.readString(kCommonSection, name, def);
}

std::vector<std::string> SettingsHighscoreStore::readStrings(const std::vector<std::string>& names,
                                                             const std::string& def) {
    return settings_.readStrings(kCommonSection, names, def);
}

// How atomically the values are written, and what is thrown on failure, depends entirely on
// SettingsStore::writeStrings.
void SettingsHighscoreStore::writeStrings(
    const std::vector<std::pair<std::string, std::string>>& values) {
    settings_.writeStrings(kCommonSection, values);
}

// Both reports go straight to the settings store's reporter, without any change here.
void SettingsHighscoreStore::reportUnreadable(const std::vector<std::string>& messages) {
    settings_.reportUnreadable(messages);
}

void SettingsHighscoreStore::reportError(const std::string& message) {
    settings_.reportError(message);
}

}  // namespace plendor
