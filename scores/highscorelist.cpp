// HighscoreList: the fifteen rows of one high-score list, their ranking and their storage.
#include "scores/highscorelist.h"

#include <tuple>

namespace plendor {

namespace {
// Value name of the stored player name; SaveList writes it in the same batch as the fifteen rows.
const std::string kPlayerValue = "player";
}

HighscoreList::HighscoreList(HighscoreStore& store, const TChiffre& scrambler)
    : store_(store), scrambler_(scrambler) {
    // Only the name is read here; the rows are read again by LoadList at every showing, so each
    // showing reflects the stored file.
    PlayerName = StoredPlayerName(store_);
}

std::string HighscoreList::StoredPlayerName(HighscoreStore& store) {
    return store.readString(kPlayerValue, kDefaultPlayer);
}

void HighscoreList::setRow(int row, const HighscoreRow& value) {
    EntryNames[row] = value.name;
    EntryScores[row] = value.score;
}

void HighscoreList::LoadList() {
    std::vector<std::string> names;
    for (int i = 0; i < kRowCount; ++i)
        names.push_back(rowValueName(i));
    // The empty default scrambles to an empty text, and parseHighscoreRow turns that into
    // kEmptyRow, so missing values need no special case.
    const std::vector<std::string> stored = store_.readStrings(names, "");
    std::vector<std::string> unconverted;
    for (int i = 0; i < kRowCount; ++i) {
        try {
            // Only conversion failures are caught here; any other exception from decoding or
            // parsing leaves LoadList.
            setRow(i, parseHighscoreRow(scrambler_.Decode(stored[i])));
        } catch (const IntegerConversionError& e) {
            // The next OK writes the row back readable.
            setRow(i, kEmptyRow);
            unconverted.push_back(e.what());
        }
    }
    if (!unconverted.empty())
        store_.reportUnreadable(unconverted);
}

void HighscoreList::PlaceScore(int32_t score) {
    // Strict comparisons: a score equal to stored ones ranks below all of them.
    int k = 0;
    while (k < kRowCount) {
        const int32_t stored = EntryScores[k];
        // With Direction 1 an empty row (score 0) counts as beaten, so a new score fills it.
        // Example: scores 5, 8, 0 and score 8 give k = 2. Otherwise any positive score beats an
        // empty row.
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
    // Shifting runs from the bottom up, so row 14 drops off and no row is overwritten before it is
    // copied.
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
    InsertIndex = -1;
    LoadList();
    if (viewOnly)
        return true;
    PlaceScore(score);
    return InsertIndex >= 0;
}

void HighscoreList::confirm(bool clearChecked, const std::string& editedName) {
    // The snapshot is taken before ClearList, so a failed save also restores cleared rows.
    const auto before = std::tuple(PlayerName, EntryNames, EntryScores, InsertIndex);
    if (clearChecked)
        ClearList();
    // ClearList sets InsertIndex to -1, so when clearing is chosen the edited name is not placed
    // and the list is saved empty.
    if (InsertIndex >= 0) {
        PlayerName = editedName;
        EntryNames[InsertIndex] = PlayerName;
    }
    try {
        SaveList();
    } catch (...) {
        std::tie(PlayerName, EntryNames, EntryScores, InsertIndex) = before;
        throw;
    }
}

}  // namespace plendor
