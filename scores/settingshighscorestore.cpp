// SettingsHighscoreStore: the high-score lists' values kept in the settings section "common".
#include "scores/settingshighscorestore.h"

#include "platform/settingsstore.h"

namespace plendor {

std::string SettingsHighscoreStore::readString(const std::string& name, const std::string& def) {
    return settings_.readString(kCommonSection, name, def);
}

void SettingsHighscoreStore::writeStrings(
    const std::vector<std::pair<std::string, std::string>>& values) {
    settings_.writeStrings(kCommonSection, values);
}

}  // namespace plendor
