// HighscoreList: the fifteen rows of one high-score list, their ranking and their storage.
#include "scores/highscorelist.h"

namespace plendor {

namespace {
const std::string kPlayerValue = "player";
}

HighscoreList::HighscoreList(HighscoreStore& store, const TChiffre& scrambler)
    : store_(store), scrambler_(scrambler) {
    PlayerName = store_.readString(kPlayerValue, kDefaultPlayer);
}

void HighscoreList::setRow(int row, const HighscoreRow& value) {
    EntryNames[row] = value.name;
    EntryScores[row] = value.score;
}

void HighscoreList::LoadList() {
    for (int i = 0; i < kRowCount; ++i) {
        setRow(i, parseHighscoreRow(scrambler_.Decode(store_.readString(rowValueName(i), ""))));
    }
}

void HighscoreList::PlaceScore(int32_t score) {
    // Strict comparisons: a score equal to stored ones ranks below all of them.
    int k = 0;
    while (k < kRowCount) {
        const int32_t stored = EntryScores[k];
        const bool beaten = Direction == 1 ? stored == 0 || stored > score : stored < score;
        if (beaten)
            break;
        ++k;
    }
    if (k == kRowCount) {
        InsertIndex = -1;
        return;
    }
    InsertIndex = k;
    for (int i = kRowCount - 1; i > k; --i) {
        EntryNames[i] = EntryNames[i - 1];
        EntryScores[i] = EntryScores[i - 1];
    }
    setRow(k, {PlayerName, score});
}

void HighscoreList::ClearList() {
    for (int i = 0; i < kRowCount; ++i)
        setRow(i, kEmptyRow);
    PlayerName = kEmptyRow.name;
    InsertIndex = -1;
}

void HighscoreList::SaveList() {
    // One write for the name and all rows, so a failure cannot leave half a list behind.
    std::vector<std::pair<std::string, std::string>> values{{kPlayerValue, PlayerName}};
    for (int i = 0; i < kRowCount; ++i) {
        values.emplace_back(rowValueName(i),
                            scrambler_.Encode(formatHighscoreRow({EntryNames[i], EntryScores[i]})));
    }
    store_.writeStrings(values);
}

bool HighscoreList::prepareShowing(int32_t score, bool viewOnly) {
    ViewOnly = viewOnly;
    // Set before loading, so a row that fails to load leaves no earlier row marked as edited.
    InsertIndex = -1;
    LoadList();
    if (viewOnly)
        return true;
    PlaceScore(score);
    return InsertIndex >= 0;
}

void HighscoreList::confirm(bool clearChecked, const std::string& editedName) {
    if (clearChecked)
        ClearList();
    if (InsertIndex >= 0) {
        PlayerName = editedName;
        EntryNames[InsertIndex] = PlayerName;
    }
    SaveList();
}

}  // namespace plendor
