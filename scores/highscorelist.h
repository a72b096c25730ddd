// HighscoreList: the fifteen rows of one high-score list, their ranking and their storage.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scores/highscorerow.h"
#include "scores/tchiffre.h"

namespace plendor {

// The values of the settings section "common" the list needs: a string read with a default and a
// string write, and the way to tell the player what went wrong.
struct HighscoreStore {
    virtual ~HighscoreStore() = default;
    virtual std::string readString(const std::string& name, const std::string& def) = 0;
    // Several values at once; those that cannot be read are told together.
    virtual std::vector<std::string> readStrings(const std::vector<std::string>& names,
                                                 const std::string& def) = 0;
    // Writes all the values at once: either every one of them is stored or, on failure, none.
    virtual void writeStrings(const std::vector<std::pair<std::string, std::string>>& values) = 0;
    // Stored values that cannot be read: told together, and once per run.
    virtual void reportUnreadable(const std::vector<std::string>& messages) = 0;
    // Any other failure: told every time.
    virtual void reportError(const std::string& message) = 0;
};

// The list state the high-score dialog holds, and the steps of its showing and its OK button.
class HighscoreList {
public:
    static constexpr int kRowCount = 15;
    static constexpr const char* kDefaultPlayer = "Mr.Brain";  // offered before any name was stored

    // Reads "player" once; the rows are loaded at each showing.
    HighscoreList(HighscoreStore& store, const TChiffre& scrambler);
    // The stored player name, or the default; an unreadable one is told through the store.
    static std::string StoredPlayerName(HighscoreStore& store);

    int32_t Direction = 0;  // 1: a lower score ranks first; otherwise a higher one
    std::string ListName = "hs";
    int32_t InsertIndex = -1;  // the row being entered, or -1
    bool ViewOnly = false;
    std::string PlayerName;
    std::array<std::string, kRowCount> EntryNames;
    std::array<int32_t, kRowCount> EntryScores{};  // 0 marks an empty row

    void SetDirection(int32_t value) { Direction = value; }
    void SetINIString(const std::string& name) { ListName = name; }

    // Reads and unscrambles rows 0 to 14. A row that cannot be read or does not convert loads as
    // the empty row, so a bad row never locks the list; the player is told once, for all rows.
    void LoadList();
    // Puts the score at its rank under PlayerName, or sets InsertIndex to -1 when it ranks nowhere.
    void PlaceScore(int32_t score);
    void ClearList();
    // Writes "player" and all fifteen rows.
    void SaveList();

    // Loads the list for one showing and, in entry mode, places the score. Returns whether the
    // dialog is to be shown: always in view mode, in entry mode only when the score found a row.
    bool prepareShowing(int32_t score, bool viewOnly);
    // The OK button: clears when asked, takes the edited name into the row being entered, saves.
    // When the save throws, the list is left as it was before, so OK can be tried again.
    void confirm(bool clearChecked, const std::string& editedName);

    std::string rowValueName(int row) const { return ListName + std::to_string(row); }

private:
    void setRow(int row, const HighscoreRow& value);

    HighscoreStore& store_;
    const TChiffre& scrambler_;
};

}  // namespace plendor
