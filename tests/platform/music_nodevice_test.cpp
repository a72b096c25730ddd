// Music without an audio output device: the failure comes back once, in the player's language,
// the music is then off, and the music stays found so that the toggle tries again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audioservice.h"
#include "platform/musicbox.h"
#include "platform/tmediaplayer.h"
#include "tests/platform/soundfixture.h"

namespace plendor {
namespace {

// An audio driver that does not exist: the device cannot open.
const bool kNoDevice = setenv("SDL_AUDIODRIVER", "no-such-driver", 1) == 0;

std::filesystem::path musicFolder() {
    const char* source = std::getenv("PLENDOR_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets" / "music";
}

// Ticks the timer until a tick returns an error, as the main window's timer would.
MediaError tickUntilError(MusicBox& box) {
    MediaError error;
    test::waitFor([&] {
        error = box.timerTick();
        return error.has_value();
    });
    return error;
}

TEST(MusicNoDeviceTest, FailureComesOnceThenMusicIsOffAndTheToggleTriesAgain) {
    ASSERT_TRUE(kNoDevice);
    bool german = false;
    AudioService sound(test::audioModule(), {});
    TMediaPlayer player(sound, [&] { return german; });
    MusicBox box(player);
    sound.start(true);

    // Nothing about the device is known at discovery: the pieces are found.
    ASSERT_EQ(box.discover(musicFolder()), std::nullopt);
    EXPECT_TRUE(box.musicFound());
    const MediaError error = tickUntilError(box);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("There is no audio output device"), std::string::npos) << *error;
    EXPECT_FALSE(box.musicOn());
    EXPECT_TRUE(box.musicFound());
    EXPECT_FALSE(player.playing());
    // Off now: the timer asks nothing more, so the message does not come again.
    test::waitFor([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(box.timerTick(), std::nullopt);

    // The music button tries the device again; the failure then speaks German.
    german = true;
    EXPECT_EQ(box.toggle(), std::nullopt);
    EXPECT_TRUE(box.musicOn());
    const MediaError again = tickUntilError(box);
    ASSERT_TRUE(again.has_value());
    EXPECT_NE(again->find("kein Gerät für die Tonausgabe"), std::string::npos) << *again;
    EXPECT_FALSE(box.musicOn());
    EXPECT_TRUE(box.musicFound());
}

}  // namespace
}  // namespace plendor
