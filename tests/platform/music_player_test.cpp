// TMediaPlayer through the sound module on SDL's disk audio driver: real pieces sound, stop and
// restart, damaged files fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audiomodule.h"
#include "platform/audioservice.h"
#include "platform/musicbox.h"
#include "platform/tmediaplayer.h"
#include "tests/platform/soundfixture.h"

namespace plendor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The disk driver writes the mix to a file in real time; it must be chosen before the sound thread
// opens the device.
const fs::path kMixFile = [] {
    const char* home = std::getenv("HOME");
    fs::path file = fs::path(home ? home : testing::TempDir()) / "music-mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    return file;
}();

// The one sound thread of this test program (the module holds one device for the process).
AudioService& sound() {
    test::application();
    static AudioService service(test::audioModule(), {});
    // The driver empties its file when the device opens, so every test starts after that.
    static const bool ready = [] {
        service.start(true);
        return test::waitFor([] { return service.ready(); });
    }();
    EXPECT_TRUE(ready) << "the disk audio driver did not open";
    return service;
}

fs::path musicFolder() {
    const char* source = std::getenv("PLENDOR_SOURCE_DIR");
    return fs::path(source ? source : ".") / "assets" / "music";
}

std::vector<fs::path> committedPieces() {
    std::vector<fs::path> pieces;
    for (const auto& entry : fs::directory_iterator(musicFolder())) {
        pieces.push_back(entry.path());
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

// The samples the device has written since `from` (a byte offset into the mix file).
std::vector<std::int16_t> mixSince(std::uintmax_t from) {
    std::ifstream in(kMixFile, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::int16_t> samples((fs::file_size(kMixFile) - from) / 2);
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

int peak(const std::vector<std::int16_t>& samples) {
    int result = 0;
    for (std::int16_t sample : samples) {
        result = std::max(result, std::abs(static_cast<int>(sample)));
    }
    return result;
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    const fs::path path = fs::path(testing::TempDir()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

// A Standard MIDI File with one track holding `events` (delta times included).
std::string midiFile(const std::string& events) {
    const auto size = static_cast<std::uint32_t>(events.size());
    std::string file("MThd\0\0\0\6\0\0\0\1\1\xE0MTrk", 18);
    for (int shift = 24; shift >= 0; shift -= 8) {
        file += static_cast<char>((size >> shift) & 0xFF);
    }
    return file + events;
}

// Middle C for a quarter of a second at 120 beats a minute, then the end of the track.
const std::string kOneNote =
    midiFile(std::string("\x00\x90\x3C\x60\x83\x60\x80\x3C\x40\x00\xFF\x2F\x00", 13));

// Waits until the mix since `from` sounds; the synthesiser loads on the sound thread first.
bool waitForSound(std::uintmax_t from) {
    return test::waitFor([from] { return peak(mixSince(from)) > 300; });
}

void pause(std::chrono::milliseconds time) {
    test::waitFor([] { return false; }, time);
}

TEST(MusicPlayerTest, CommittedPiecesAreCompleteAndOpen) {
    const auto pieces = committedPieces();
    ASSERT_GE(pieces.size(), 2u);
    TMediaPlayer player(sound(), [] { return false; });
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.string());
        EXPECT_EQ(piece.extension(), ".mid");
        EXPECT_EQ(checkMidiFile(piece.string()), std::nullopt);
        player.setFileName(piece.string());
        EXPECT_EQ(player.open(), std::nullopt);
        EXPECT_FALSE(player.playing());
    }
}

TEST(MusicPlayerTest, PieceSoundsStopsSilentlyAndGoesOn) {
    TMediaPlayer player(sound(), [] { return false; });
    player.setFileName(committedPieces().front().string());
    ASSERT_EQ(player.open(), std::nullopt);
    const auto before = fs::file_size(kMixFile);
    ASSERT_EQ(player.play(), std::nullopt);
    EXPECT_TRUE(player.playing());
    ASSERT_TRUE(waitForSound(before));
    const auto sounding = fs::file_size(kMixFile);
    pause(1500ms);
    const auto music = mixSince(sounding);
    EXPECT_GT(music.size(), AudioService::kRate * 2u);  // more than a second of stereo samples
    EXPECT_GT(peak(music), 300);
    EXPECT_LT(peak(music), 32767);

    player.stop();
    EXPECT_FALSE(player.playing());
    pause(500ms);  // let the buffers already mixed drain
    const auto stopped = fs::file_size(kMixFile);
    pause(500ms);
    EXPECT_EQ(peak(mixSince(stopped)), 0);

    ASSERT_EQ(player.play(), std::nullopt);
    EXPECT_TRUE(player.playing());
    player.close();
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.play(), "No music file is open.");
}

// The music is synthesised a little ahead of the device; a piece opened in its place must not
// let that rest of the old one be heard.
TEST(MusicPlayerTest, ANewPieceCutsOffWhatWasMadeAheadOfTheOldOne) {
    TMediaPlayer player(sound(), [] { return false; });
    player.setFileName(committedPieces().front().string());
    ASSERT_EQ(player.open(), std::nullopt);
    const auto before = fs::file_size(kMixFile);
    ASSERT_EQ(player.play(), std::nullopt);
    ASSERT_TRUE(waitForSound(before));

    // One and a half seconds of rest before its only note.
    const std::string lateNote =
        midiFile(std::string("\x8B\x20\x90\x3C\x60\x83\x60\x80\x3C\x40\x00\xFF\x2F\x00", 14));
    player.setFileName(writeFile("late-note.mid", lateNote));
    ASSERT_EQ(player.open(), std::nullopt);
    const int starts = sound().statsForTest().pieceStarts;
    ASSERT_EQ(player.play(), std::nullopt);
    ASSERT_TRUE(test::waitFor([&] { return sound().statsForTest().pieceStarts == starts + 1; }));
    pause(150ms);  // the buffers mixed before the change
    const auto switched = fs::file_size(kMixFile);
    pause(700ms);
    const auto rest = mixSince(switched);
    EXPECT_GT(rest.size(), AudioService::kRate / 2u);
    EXPECT_LE(peak(rest), 2);  // the synthesiser's dither on silence, no music
    player.close();
}

// The timer only asks again; the sound thread starts the piece afresh from the bytes and the
// synthesiser it keeps, reading nothing.
TEST(MusicPlayerTest, TimerRestartsAnEndedPieceWithoutLoadingAnything) {
    const fs::path folder = fs::path(testing::TempDir()) / "one-piece";
    fs::create_directories(folder);
    writeFile("one-piece/one-note.mid", kOneNote);
    TMediaPlayer player(sound(), [] { return false; });
    MusicBox box(player);
    ASSERT_EQ(box.discover(folder), std::nullopt);
    ASSERT_EQ(box.timerTick(), std::nullopt);
    ASSERT_TRUE(player.playing());
    ASSERT_TRUE(test::waitFor([&] { return !player.playing(); }));  // the end is reported
    const PlendorAudioStats ended = sound().statsForTest();
    EXPECT_EQ(ended.synthLoads, 1);

    const auto before = fs::file_size(kMixFile);
    EXPECT_EQ(box.timerTick(), std::nullopt);
    EXPECT_TRUE(player.playing());
    ASSERT_TRUE(
        test::waitFor([&] { return sound().statsForTest().pieceStarts == ended.pieceStarts + 1; }));
    EXPECT_TRUE(waitForSound(before));
    const PlendorAudioStats again = sound().statsForTest();
    EXPECT_EQ(again.synthLoads, 1);
    EXPECT_EQ(again.pieceReads, ended.pieceReads);
    EXPECT_EQ(box.currentFileName(), "one-note.mid");
}

TEST(MusicPlayerTest, DamagedOrForeignFilesGiveAnErrorText) {
    const std::string piece = [] {
        std::ifstream in(committedPieces().front(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::string twoTracks = kOneNote;
    twoTracks[11] = 2;  // announces a second track that is not there
    std::string overlong = kOneNote;
    overlong[18] = '\x7F';  // the track claims more bytes than the file has
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text.mid", "This is not music at all.\n"},
        {"empty.mid", ""},
        {"header-only.mid", kOneNote.substr(0, 14)},
        {"truncated.mid", piece.substr(0, piece.size() / 2)},
        {"two-tracks.mid", twoTracks},
        {"overlong.mid", overlong},
        {"wave.mid", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)},
        {"bad-event.mid", midiFile("\x00\xFF\xFF\xFF\xFF\x85\x00\x00\x00")},
        {"no-status.mid", midiFile(std::string("\x00\x3C\x60\x00", 4))},
        {"no-notes.mid", midiFile(std::string("\x00\xFF\x2F\x00", 4))},
    };
    TMediaPlayer player(sound(), [] { return false; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.setFileName(writeFile(c.name, c.bytes));
        const MediaError error = player.open();
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(c.name), std::string::npos) << *error;
        EXPECT_EQ(player.play(), "No music file is open.");
        EXPECT_FALSE(player.playing());
    }
    fs::create_directories(fs::path(testing::TempDir()) / "folder.mid");
    for (const char* name : {"folder.mid", "no-such-file.mid"}) {
        player.setFileName((fs::path(testing::TempDir()) / name).string());
        const MediaError error = player.open();
        ASSERT_TRUE(error.has_value()) << name;
        EXPECT_NE(error->find(name), std::string::npos) << *error;
    }
}

TEST(MusicPlayerTest, CheckAcceptsRunningStatusAndForeignChunks) {
    // Note-off written as a note-on of velocity 0 under running status.
    const std::string running =
        midiFile(std::string("\x00\x90\x3C\x60\x83\x60\x3C\x00\x00\xFF\x2F\x00", 12));
    std::string foreignChunk = kOneNote;
    foreignChunk.insert(14, std::string("XFIH\0\0\0\3abc", 11));
    for (const auto& [name, bytes] :
         {std::pair{"running.mid", running}, std::pair{"foreign-chunk.mid", foreignChunk}}) {
        EXPECT_EQ(checkMidiFile(writeFile(name, bytes)), std::nullopt) << name;
    }
}

TEST(MusicPlayerTest, MusicBoxPlaysTheCommittedPiecesInOrder) {
    const auto pieces = committedPieces();
    TMediaPlayer player(sound(), [] { return false; });
    MusicBox box(player);
    ASSERT_EQ(box.discover(musicFolder()), std::nullopt);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(box.timerTick(), std::nullopt);
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(box.currentFileName(), pieces[0].filename());

    EXPECT_EQ(box.toggle(), std::nullopt);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(box.toggle(), std::nullopt);
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(box.currentFileName(), pieces[1].filename());
}

}  // namespace
}  // namespace plendor
