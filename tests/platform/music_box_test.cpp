// MusicBox with a recording fake player: discovery, the timer's restart, the toggle and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/musicbox.h"

namespace plendor {
namespace {

namespace fs = std::filesystem;

// Records every call as text ("open a.mid", "play", "stop", "close") and plays until told that the
// piece has ended.
class FakePlayer : public MediaPlayer {
public:
    std::vector<std::string> calls;
    std::set<std::string> failOpen;  // file names without folder
    bool failPlay = false;

    void setFileName(const std::string& fileName) override {
        // Keeps only the last path part, so "/tmp/x/a.mid" is logged and checked against failOpen
        // as "a.mid".
        name_ = fs::path(fileName).filename();
    }
    MediaError open() override {
        // Opening first closes, which logs "close" only when a file was still open, as after a
        // silent start (two.mid test), not after the toggle has already closed it.
        close();
        calls.push_back("open " + name_);
        if (failOpen.count(name_)) {
            return "cannot open " + name_;
        }
        open_ = true;
        return std::nullopt;
    }
    MediaError play() override {
        calls.push_back("play");
        // Play fails unless an open succeeded, so a piece whose open failed can never start
        // playing.
        if (failPlay || !open_) {
            return "cannot play " + name_;
        }
        playing_ = true;
        return std::nullopt;
    }
    void stop() override {
        calls.push_back("stop");
        playing_ = false;
    }
    void close() override {
        // Closing an already closed player leaves no trace in the log.
        if (open_) {
            calls.push_back("close");
        }
        open_ = playing_ = false;
    }
    bool playing() const override { return playing_; }

    // Simulates the end of a piece: it stops playing but stays open, so a restart needs only
    // "play".
    void finishPiece() { playing_ = false; }
    // Returns the log and empties it, so each expectation sees only the calls since the previous
    // take.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

private:
    std::string name_;
    bool open_ = false;
    bool playing_ = false;
};

using Calls = std::vector<std::string>;

class MusicBoxTest : public testing::Test {
protected:
    void SetUp() override {
        // A folder per test, cleared first so files from an earlier run cannot join the list.
        dir_ = fs::path(testing::TempDir()) /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void addFiles(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // The content does not matter: the fake never reads files, only their names.
            std::ofstream(dir_ / name) << "x";
        }
    }

    // Starts as the main window does: the setting, discovery, then the first timer tick.
    void start(bool musicOn) {
        box_.setMusicOn(musicOn);
        // Discovery opens the first piece; the tick that follows plays it if the music is on.
        ASSERT_EQ(box_.discover(dir_), std::nullopt);
        ASSERT_TRUE(box_.musicFound());
        box_.timerTick();
    }

    // Music off and on again; returns the calls the second click made.
    Calls offAndOn() {
        EXPECT_EQ(box_.toggle(), std::nullopt);
        EXPECT_FALSE(box_.musicOn());
        // Drops the "stop" and "close" of the first click.
        player_.take();
        EXPECT_EQ(box_.toggle(), std::nullopt);
        return player_.take();
    }

    fs::path dir_;
    // Declared before box_ so that it exists when box_ is built with a reference to it.
    FakePlayer player_;
    MusicBox box_{player_};
};

TEST_F(MusicBoxTest, ThreeFilesFirstRepeatsAndEachOffOnMovesToTheNext) {
    addFiles({"b.mid", "c.mid", "a.mid"});
    start(true);
    // Pieces go by name, not by creation order: a.mid comes first although it was written last.
    EXPECT_EQ(player_.take(), (Calls{"open a.mid", "play"}));
    EXPECT_EQ(box_.currentFileName(), "a.mid");

    box_.timerTick();  // still playing: the timer leaves it alone
    EXPECT_EQ(player_.take(), Calls{});
    player_.finishPiece();
    box_.timerTick();  // ended: the same piece again, not the next one
    EXPECT_EQ(player_.take(), Calls{"play"});

    EXPECT_EQ(box_.toggle(), std::nullopt);
    EXPECT_EQ(player_.take(), (Calls{"stop", "close"}));
    box_.timerTick();  // off: nothing restarts it
    EXPECT_EQ(player_.take(), Calls{});

    EXPECT_EQ(box_.toggle(), std::nullopt);
    EXPECT_TRUE(box_.musicOn());
    // Turning the music on again moves to the next piece instead of resuming the old one.
    EXPECT_EQ(player_.take(), (Calls{"open b.mid", "play"}));
    EXPECT_EQ(box_.currentFileName(), "b.mid");
    EXPECT_EQ(offAndOn(), (Calls{"open c.mid", "play"}));
    // After the last piece, c.mid, the list wraps to the first.
    EXPECT_EQ(offAndOn(), (Calls{"open a.mid", "play"}));
    EXPECT_EQ(box_.currentFileName(), "a.mid");
}

TEST_F(MusicBoxTest, MusicOffAtStartOpensTheFirstSilentlyAndTheFirstClickPlaysTheSecond) {
    addFiles({"one.mid", "two.mid"});
    start(false);
    box_.timerTick();
    // With the music off, the discovery's open is the only call; ticks play nothing.
    EXPECT_EQ(player_.take(), Calls{"open one.mid"});

    EXPECT_EQ(box_.toggle(), std::nullopt);
    EXPECT_TRUE(box_.musicOn());
    // "close" appears because one.mid was still open from discovery.
    EXPECT_EQ(player_.take(), (Calls{"close", "open two.mid", "play"}));
    EXPECT_EQ(box_.currentFileName(), "two.mid");
}

TEST_F(MusicBoxTest, OneFileStartsAgainFromItsBeginning) {
    addFiles({"only.mid"});
    start(true);
    player_.take();
    // A fresh open puts the piece back at its start before it plays.
    EXPECT_EQ(offAndOn(), (Calls{"open only.mid", "play"}));
    EXPECT_EQ(box_.currentFileName(), "only.mid");
}

TEST_F(MusicBoxTest, NoFilesLeavesThePlayerAlone) {
    // An empty folder and one that does not exist both count as no music, with no error.
    for (const fs::path& dir : {dir_, dir_ / "missing"}) {
        MusicBox box(player_);
        EXPECT_EQ(box.discover(dir), std::nullopt);
        EXPECT_FALSE(box.musicFound());
        box.timerTick();
        EXPECT_EQ(box.toggle(), std::nullopt);
        EXPECT_TRUE(box.musicOn());
        EXPECT_EQ(box.currentFileName(), "");
    }
    EXPECT_EQ(player_.calls, Calls{});
}

TEST_F(MusicBoxTest, MatchesTheExtensionInAnyCaseInNameOrderAndSkipsFolders) {
    // Only names ending in ".mid" in any case qualify; "tune.midi", "tune.mid.txt", "mid", "x.wav"
    // and the folder "folder.mid" are left out, leaving four pieces.
    addFiles({"c.mid", "b.Mid", "Z.mid", "A.MID", "tune.midi", "tune.mid.txt", "mid", "x.wav"});
    fs::create_directory(dir_ / "folder.mid");
    start(true);
    std::vector<std::string> order{box_.currentFileName()};
    // Four off and on clicks over four pieces end back at the first.
    for (int i = 0; i < 4; ++i) {
        offAndOn();
        order.push_back(box_.currentFileName());
    }
    // Byte order: capitals first; after the last piece the list starts over.
    EXPECT_EQ(order, (std::vector<std::string>{"A.MID", "Z.mid", "b.Mid", "c.mid", "A.MID"}));
}

TEST_F(MusicBoxTest, FirstFileThatCannotBeOpenedMeansNoMusic) {
    addFiles({"bad.mid", "good.mid"});
    player_.failOpen = {"bad.mid"};
    // Discovery returns the first piece's open error and gives up instead of trying good.mid.
    const MediaError error = box_.discover(dir_);
    EXPECT_EQ(error, "cannot open bad.mid");
    EXPECT_FALSE(box_.musicFound());
    player_.take();
    box_.timerTick();
    EXPECT_EQ(box_.toggle(), std::nullopt);
    EXPECT_EQ(player_.calls, Calls{});
}

TEST_F(MusicBoxTest, FileThatCannotBeOpenedInTheToggleIsNotRetriedOnEveryTick) {
    addFiles({"a.mid", "b.mid", "c.mid"});
    player_.failOpen = {"b.mid"};
    start(true);
    EXPECT_EQ(box_.toggle(), std::nullopt);
    player_.take();

    // The failed open comes back from the click, and the music stays off.
    EXPECT_EQ(box_.toggle(), "cannot open b.mid");
    EXPECT_FALSE(box_.musicOn());
    EXPECT_EQ(player_.take(), Calls{"open b.mid"});
    // While off, ticks do not retry the open.
    for (int tick = 0; tick < 5; ++tick) {
        box_.timerTick();
    }
    EXPECT_EQ(player_.take(), Calls{});

    // The next click goes on to the following piece.
    EXPECT_EQ(box_.toggle(), std::nullopt);
    EXPECT_TRUE(box_.musicOn());
    EXPECT_EQ(player_.take(), (Calls{"open c.mid", "play"}));
}

TEST_F(MusicBoxTest, PieceThatCannotBePlayedIsReportedOnceAndTurnsTheMusicOff) {
    addFiles({"a.mid"});
    player_.failPlay = true;
    box_.setMusicOn(true);
    ASSERT_EQ(box_.discover(dir_), std::nullopt);
    // Discovery succeeds; the failure shows up only when the first tick plays.
    EXPECT_EQ(box_.timerTick(), "cannot play a.mid");
    EXPECT_FALSE(box_.musicOn());
    player_.take();
    // The music is now off, so the next tick neither reports again nor touches the player.
    EXPECT_EQ(box_.timerTick(), std::nullopt);
    EXPECT_EQ(player_.calls, Calls{});
}

TEST_F(MusicBoxTest, PiecesRemovedMeanwhileAreNoticedWhenTheListStartsOver) {
    addFiles({"a.mid"});
    start(true);
    fs::remove(dir_ / "a.mid");
    EXPECT_EQ(box_.toggle(), std::nullopt);
    player_.take();
    // The list starts over here and finds no pieces: the music stays off and the player gets no
    // call, yet musicFound stays true.
    EXPECT_EQ(box_.toggle(), std::nullopt);
    EXPECT_FALSE(box_.musicOn());
    EXPECT_EQ(box_.currentFileName(), "");
    EXPECT_TRUE(box_.musicFound());
    box_.timerTick();
    EXPECT_EQ(player_.calls, Calls{});
}

}  // namespace
}  // namespace plendor
