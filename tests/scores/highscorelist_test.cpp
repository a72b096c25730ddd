// HighscoreList: loading, ranking, clearing and saving a list through an in-memory store.
#include "scores/highscorelist.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace plendor {
namespace {

// Keeps every value in a map instead of a file, and counts what reaches writeStrings so a test can
// tell whether a save happened and how it was grouped; with failWrites set, a write throws before
// changing anything.
class MemoryStore : public HighscoreStore {
public:
    // A name that was never written yields def, which is how a missing row or a missing player
    // reaches the list as its default.
    std::string readString(const std::string& name, const std::string& def) override {
        const auto it = values.find(name);
        return it == values.end() ? def : it->second;
    }
    // Answers one value per requested name, in the order asked, each through readString, so
    // missing names come back as def.
    std::vector<std::string> readStrings(const std::vector<std::string>& names,
                                         const std::string& def) override {
        std::vector<std::string> read;
        for (const std::string& name : names) {
            read.push_back(readString(name, def));
        }
        return read;
    }
    void writeStrings(const std::vector<std::pair<std::string, std::string>>& written) override {
        // Throwing before the loop means a failed batch leaves values and both counters as they
        // were, which the failed-save test compares against.
        if (failWrites) {
            throw std::runtime_error("cannot write");
        }
        for (const auto& [name, value] : written) {
            values[name] = value;
        }
        // A full save of one list counts 16 here, fifteen rows plus the player value, and adds one
        // to batches.
        writes += static_cast<int>(written.size());
        ++batches;
    }

    void reportUnreadable(const std::vector<std::string>& messages) override {
        // One entry per call, holding that call's messages, so a test can check that all bad rows
        // of a load were told together.
        unreadable.push_back(messages);
    }
    void reportError(const std::string& message) override { errors.push_back(message); }

    // Keyed by value name: a list name followed by a row index such as hsa0, or player.
    std::map<std::string, std::string> values;
    int writes = 0;   // values written
    int batches = 0;  // calls of writeStrings
    bool failWrites = false;
    std::vector<std::vector<std::string>> unreadable;  // each call's messages
    std::vector<std::string> errors;
};

// Every list a test makes shares this one store and scrambler, so a list made after a save reads
// what the earlier list wrote, as the next run of the program would.
class HighscoreListTest : public ::testing::Test {
protected:
    // Stores the rows as a list is stored, scrambled, under ListName + index.
    void storeRows(const std::string& listName, const std::vector<HighscoreRow>& rows) {
        // Row i goes under listName plus i with no padding; names for indexes at or past
        // rows.size() stay absent and load as empty rows.
        for (size_t i = 0; i < rows.size(); ++i) {
            store.values[listName + std::to_string(i)] =
                scrambler.Encode(formatHighscoreRow(rows[i]));
        }
    }
    HighscoreRow storedRow(const std::string& valueName) {
        // at() throws when the value was never written; the bad-row test relies on this through
        // EXPECT_NO_THROW to show that every row now exists and parses.
        return parseHighscoreRow(scrambler.Decode(store.values.at(valueName)));
    }
    HighscoreList makeList(const std::string& listName = "hsa") {
        HighscoreList list(store, scrambler);
        // Direction 1 puts lower scores first, as the ranking cases below show.
        list.SetDirection(1);
        list.SetINIString(listName);
        return list;
    }

    MemoryStore store;
    const TChiffre scrambler;
};

TEST_F(HighscoreListTest, FreshStore) {
    HighscoreList list(store, scrambler);
    // Constructor defaults before any showing: direction 0, list name hs, no inserted row, and an
    // offered name without a blank, unlike the empty row's name.
    EXPECT_EQ(list.Direction, 0);
    EXPECT_EQ(list.ListName, "hs");
    EXPECT_EQ(list.InsertIndex, -1);
    EXPECT_EQ(list.PlayerName, "Mr.Brain");

    list.SetINIString("hsa");
    // View mode opens even over an empty store, and every row then holds the empty row.
    EXPECT_TRUE(list.prepareShowing(0, true));
    for (int i = 0; i < HighscoreList::kRowCount; ++i) {
        EXPECT_EQ(list.EntryNames[i], "Mr. Brain");
        EXPECT_EQ(list.EntryScores[i], 0);
    }
    // Loading alone writes nothing.
    EXPECT_EQ(store.writes, 0);
}

TEST_F(HighscoreListTest, PlayerNameIsReadOnceAtCreation) {
    store.values["player"] = "Zoe";
    HighscoreList list = makeList();
    // The player name is taken at construction, so this later change to the store does not reach
    // PlayerName at the next showing.
    store.values["player"] = "Other";
    list.prepareShowing(0, true);
    EXPECT_EQ(list.PlayerName, "Zoe");
}

// One scenario of the ranking table; insertIndex -1 means the score is not placed, so
// prepareShowing returns false and the rows stay as loaded.
struct RankingCase {
    int32_t direction;
    std::vector<int32_t> stored;  // rows beyond these are missing, that is empty
    int32_t score;
    int32_t insertIndex;
    std::vector<int32_t> after;  // all 15 scores
};

TEST_F(HighscoreListTest, PlacesScoresByStrictRanking) {
    // Fifteen ascending scores, so under direction 1 the worst, 24, sits last; fullHigh does the
    // same for direction 0, with 76 last.
    const std::vector<int32_t> full = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    const std::vector<int32_t> fullHigh = {90, 89, 88, 87, 86, 85, 84, 83,
                                           82, 81, 80, 79, 78, 77, 76};
    // Trace of the first case: direction 1, stored 300, 500, 500, offered 500; only a strictly
    // lower score goes above a row, so 500 passes rows 0 to 2 and lands at 3. With a full list a
    // tie with the last row, 24 or 76, is not placed, while 23 ties row 13, goes to 14 and pushes
    // 24 out.
    const RankingCase cases[] = {
        // Lower ranks first: equal scores stay above the new one, empty rows are beaten.
        {1, {300, 500, 500}, 500, 3, {300, 500, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {300, 500, 500}, 200, 0, {200, 300, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {}, 700, 0, {700, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {300}, -5, 0, {-5, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, full, 100, -1, full},
        {1, full, 24, -1, full},
        {1, full, 23, 14, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 23}},
        {1, full, 9, 0, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        // Higher ranks first: an empty row is beaten only by a positive score.
        {0, {500, 300, 300}, 300, 3, {500, 300, 300, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, {500, 300, 300}, 600, 0, {600, 500, 300, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, {500, 300, 300}, 1, 3, {500, 300, 300, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, {500}, 0, -1, {500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, {500}, -5, -1, {500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, fullHigh, 76, -1, fullHigh},
        {0, fullHigh, 77, 14, {90, 89, 88, 87, 86, 85, 84, 83, 82, 81, 80, 79, 78, 77, 77}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << c.direction << ", score " << c.score);
        // A fresh store for each case, so one case's rows and counters never reach the next.
        store = MemoryStore();
        std::vector<HighscoreRow> rows;
        for (size_t i = 0; i < c.stored.size(); ++i) {
            rows.push_back({"row" + std::to_string(i), c.stored[i]});
        }
        storeRows("hsa", rows);
        // A player name unlike any stored or default name, so the check below can tell which row
        // is the new one.
        store.values["player"] = "New";
        HighscoreList list = makeList();
        // Overrides the 1 set by makeList before prepareShowing loads and ranks.
        list.SetDirection(c.direction);

        EXPECT_EQ(list.prepareShowing(c.score, false), c.insertIndex >= 0);
        EXPECT_EQ(list.InsertIndex, c.insertIndex);
        EXPECT_EQ(std::vector<int32_t>(list.EntryScores.begin(), list.EntryScores.end()), c.after);
        // Names travel with their scores; the new row carries the offered name.
        for (int i = 0; i < HighscoreList::kRowCount; ++i) {
            // from is the loaded row that ends up at i: rows above the insert keep their index and
            // rows below it came from one index higher up. Example: insertIndex 3 makes row 5 come
            // from loaded row 4; a from at or past rows.size() means the default name.
            const int from = c.insertIndex < 0 || i < c.insertIndex ? i : i - 1;
            std::string expected = "New";
            if (i != c.insertIndex) {
                expected = from < static_cast<int>(rows.size()) ? rows[from].name : "Mr. Brain";
            }
            EXPECT_EQ(list.EntryNames[i], expected) << "row " << i;
        }
    }
}

TEST_F(HighscoreListTest, EntryOkCommitsTheEditedNameAndDropsTheLastRow) {
    std::vector<HighscoreRow> rows;
    // Scores 100 to 114 under names p0 to p14, a full list.
    for (int i = 0; i < 15; ++i)
        rows.push_back({"p" + std::to_string(i), 100 + i});
    storeRows("hsa", rows);
    HighscoreList list = makeList();

    // Under direction 1, 105 ties p5 at row 5; a tie stays below the stored row, so the new row is
    // 6.
    ASSERT_TRUE(list.prepareShowing(105, false));
    EXPECT_EQ(list.InsertIndex, 6);  // below the stored 105
    // Before confirm, the new row carries the name offered at construction.
    EXPECT_EQ(list.EntryNames[6], "Mr.Brain");
    // confirm with clear false puts the given name into the inserted row and stores it as player.
    list.confirm(false, "Zoe, the 2nd");

    EXPECT_EQ(store.values.at("player"), "Zoe, the 2nd");
    // The comma in the name survives because a row's score is split off at its first comma only.
    EXPECT_EQ(storedRow("hsa6"), (HighscoreRow{"Zoe, the 2nd", 105}));
    EXPECT_EQ(storedRow("hsa7"), (HighscoreRow{"p6", 106}));
    // Rows from 6 down shift by one, so the old last row is dropped.
    EXPECT_EQ(storedRow("hsa14"), (HighscoreRow{"p13", 113}));  // p14 is gone

    // The next run offers the new name.
    EXPECT_EQ(makeList().PlayerName, "Zoe, the 2nd");
}

TEST_F(HighscoreListTest, SaveWritesEveryRowScrambledAndThePlayerPlain) {
    HighscoreList list = makeList();
    // Empty store: 512 goes into row 0 and the fourteen rows below stay empty.
    list.prepareShowing(512, false);
    list.confirm(false, "Mr. Brain");

    // One batch holds all fifteen rows and the player; empty rows are written out too.
    EXPECT_EQ(store.writes, 16);
    EXPECT_EQ(store.batches, 1);
    // Sixteen values in all, so nothing but the rows and the player lands in the store.
    EXPECT_EQ(store.values.size(), 16u);
    // The player value is stored without scrambling, unlike the rows.
    EXPECT_EQ(store.values.at("player"), "Mr. Brain");
    EXPECT_EQ(store.values.at("hsa0"), "GPd,VV. 6vZmI");  // "512,Mr. Brain", reference encoding
    EXPECT_EQ(store.values.at("hsa1"), "B,xe. kyVmm");    // "0,Mr. Brain"
    for (int i = 1; i < 15; ++i) {
        EXPECT_EQ(storedRow("hsa" + std::to_string(i)), kEmptyRow) << i;
    }
}

TEST_F(HighscoreListTest, NamesRoundTripThroughTheStore) {
    // Names with commas, with none at all, with blanks at both ends, multibyte and control bytes,
    // and a 25-character one; each has to come back byte for byte.
    const std::vector<HighscoreRow> rows = {
        {"A,B", 512},
        {"", 513},
        {",,", 514},
        {" blank ", 515},
        {"J\xc3\xbcrgen Gro\xc3\x9f", 516},
        {"x\x01\x7f\xff", 517},
        {"25 characters of name abc", 518},
    };
    HighscoreList writer = makeList();
    // View mode loads the empty list; the arrays are then overwritten directly, and confirm saves
    // whatever they hold.
    writer.prepareShowing(0, true);
    for (size_t i = 0; i < rows.size(); ++i) {
        writer.EntryNames[i] = rows[i].name;
        writer.EntryScores[i] = rows[i].score;
    }
    // In view mode the name argument is not applied, as the view-and-OK test shows with its
    // unchanged store.
    writer.confirm(false, "");

    // A second list over the same store stands for the next run.
    HighscoreList reader = makeList();
    reader.prepareShowing(0, true);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(reader.EntryNames[i], rows[i].name);
        EXPECT_EQ(reader.EntryScores[i], rows[i].score);
    }
}

TEST_F(HighscoreListTest, ClearAndOkInEntryModeWritesAnEmptyList) {
    storeRows("hsa", {{"A", 10}, {"B", 20}});
    store.values["player"] = "Zoe";
    HighscoreList list = makeList();
    // 15 falls between the stored 10 and 20, so entry mode opens; confirm with clear true then
    // discards both the new row and the typed name.
    ASSERT_TRUE(list.prepareShowing(15, false));
    list.confirm(true, "Typed");

    EXPECT_EQ(list.InsertIndex, -1);
    // Clearing resets the stored player to the empty row's name, rather than keeping the earlier
    // one or taking the typed one.
    EXPECT_EQ(store.values.at("player"), "Mr. Brain");
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(scrambler.Decode(store.values.at("hsa" + std::to_string(i))), "0,Mr. Brain");
    }
}

TEST_F(HighscoreListTest, ViewAndOkWritesTheListBackUnchanged) {
    std::vector<HighscoreRow> rows;
    for (int i = 0; i < 15; ++i)
        rows.push_back({"n," + std::to_string(i), i < 9 ? 40 + i : 0});
    storeRows("hsa", rows);
    store.values["player"] = "Zoe";
    const auto before = store.values;

    HighscoreList list = makeList();
    ASSERT_TRUE(list.prepareShowing(0, true));
    EXPECT_TRUE(list.ViewOnly);
    EXPECT_EQ(list.InsertIndex, -1);
    list.confirm(false, "ignored");

    // Every row and the player are rewritten, yet the map equals the earlier copy because each
    // written value matches what was stored.
    EXPECT_EQ(store.writes, 16);
    EXPECT_EQ(store.values, before);
}

// Cancel has no call of its own: the inserted row lives only in the list's arrays, and the next
// prepareShowing reloads them from the store.
TEST_F(HighscoreListTest, CancelWritesNothingAndTheNextShowingHasTheStoredList) {
    storeRows("hsa", {{"A", 10}, {"B", 20}});
    const auto before = store.values;
    HighscoreList list = makeList();
    ASSERT_TRUE(list.prepareShowing(5, false));
    // 5 beats 10 under direction 1, so it takes row 0.
    EXPECT_EQ(list.InsertIndex, 0);

    ASSERT_TRUE(list.prepareShowing(0, true));  // cancelled, then opened for viewing
    EXPECT_EQ(list.EntryScores[0], 10);
    EXPECT_EQ(list.EntryScores[1], 20);
    EXPECT_EQ(list.EntryScores[2], 0);
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(store.values, before);
}

TEST_F(HighscoreListTest, ABadRowIsToldOnceLoadsAsTheEmptyRowAndTheNextOkMendsIt) {
    storeRows("hsa", {{"A", 10}, {"B", 20}, {"C", 30}, {"D", 40}, {"E", 50}});
    store.values["hsa2"] = scrambler.Encode("x12,Cheat");
    store.values["hsa5"] = scrambler.Encode("no comma");
    HighscoreList list = makeList();
    // Stale state that the load has to replace: scores of -7 and an old insert index.
    list.EntryScores.fill(-7);  // what an earlier showing left
    list.InsertIndex = 3;

    // Entry mode opens all the same, and the bad rows are empty rows the new score can take.
    ASSERT_TRUE(list.prepareShowing(35, false));
    // Both bad rows arrive in one reportUnreadable call, in row order; hsa5 has no comma, so its
    // score text is empty.
    EXPECT_EQ(store.unreadable,
              (std::vector<std::vector<std::string>>{
                  {"'x12' is not a valid integer value", "'' is not a valid integer value"}}));
    // Loaded rows are 10, 20, empty, 40, 50, empty; an empty row is beaten under direction 1, so
    // 35 takes row 2 and the bad row moves to 3 as an empty row.
    EXPECT_EQ(std::vector<int32_t>(list.EntryScores.begin(), list.EntryScores.begin() + 7),
              (std::vector<int32_t>{10, 20, 35, 0, 40, 50, 0}));
    EXPECT_EQ(list.EntryNames[3], "Mr. Brain");
    EXPECT_EQ(list.InsertIndex, 2);
    EXPECT_EQ(store.writes, 0);

    // confirm rewrites all rows, so both bad values are replaced with readable ones, and D, loaded
    // at row 3, is stored at row 4.
    list.confirm(false, "Ann");
    for (int i = 0; i < HighscoreList::kRowCount; ++i) {
        EXPECT_NO_THROW(storedRow("hsa" + std::to_string(i))) << i;
    }
    EXPECT_EQ(storedRow("hsa2"), (HighscoreRow{"Ann", 35}));
    EXPECT_EQ(storedRow("hsa4"), (HighscoreRow{"D", 40}));
}

TEST_F(HighscoreListTest, AFailedSaveLeavesTheListAsItWasForAnotherTry) {
    storeRows("hsa", {{"A", 10}, {"B", 20}});
    store.values["player"] = "Zoe";
    HighscoreList list = makeList();
    // 15 lands at row 1, between 10 and 20.
    ASSERT_TRUE(list.prepareShowing(15, false));
    const auto names = list.EntryNames;
    const auto scores = list.EntryScores;
    const auto before = store.values;

    store.failWrites = true;
    // Both the plain and the clearing confirm have to leave the arrays, the insert index, the
    // player name and the store untouched when the write throws.
    for (const bool clear : {false, true}) {
        EXPECT_THROW(list.confirm(clear, "Typed"), std::runtime_error);
        EXPECT_EQ(list.EntryNames, names);
        EXPECT_EQ(list.EntryScores, scores);
        EXPECT_EQ(list.InsertIndex, 1);
        EXPECT_EQ(list.PlayerName, "Zoe");
        EXPECT_EQ(store.values, before);
    }

    // With writes allowed again, the same list saves what was first asked.
    store.failWrites = false;
    list.confirm(false, "Typed");
    EXPECT_EQ(storedRow("hsa1"), (HighscoreRow{"Typed", 15}));
    EXPECT_EQ(store.values.at("player"), "Typed");
}

TEST_F(HighscoreListTest, TheTwoListsAreIndependentAndShareThePlayer) {
    storeRows("hsa", {{"Normal", 10}});
    storeRows("hsb", {{"Rabbit", 20}});
    store.values["player"] = "Zoe";
    HighscoreList list = makeList("hsa");
    list.prepareShowing(0, true);
    EXPECT_EQ(list.EntryNames[0], "Normal");

    list.SetINIString("hsb");
    // SetINIString swaps only the name used at the next load.
    EXPECT_EQ(list.EntryNames[0], "Normal");  // nothing changes until the next showing
    list.prepareShowing(0, true);
    EXPECT_EQ(list.EntryNames[0], "Rabbit");
    EXPECT_EQ(list.PlayerName, "Zoe");
    // Value names are the list name followed by the decimal index, unpadded.
    EXPECT_EQ(list.rowValueName(10), "hsb10");

    // 15 beats the stored 20, taking row 0 of hsb.
    ASSERT_TRUE(list.prepareShowing(15, false));
    list.confirm(false, "Zoe");
    EXPECT_EQ(storedRow("hsa0"), (HighscoreRow{"Normal", 10}));
    // Saving hsb writes only hsb names; hsa1 was never stored and still is not.
    EXPECT_EQ(store.values.count("hsa1"), 0u);
    EXPECT_EQ(storedRow("hsb0"), (HighscoreRow{"Zoe", 15}));
}

}  // namespace
}  // namespace plendor
