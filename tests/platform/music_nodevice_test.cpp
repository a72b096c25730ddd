// Music without an audio output device: a clear error text, and the game goes on without music.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/mediaplayer.h"
#include "platform/musicbox.h"

namespace plendor {
namespace {

// An audio driver that does not exist: the shared device cannot open.
const bool kNoDevice = setenv("SDL_AUDIODRIVER", "no-such-driver", 1) == 0;

TEST(MusicNoDeviceTest, OpenFailsWithAClearTextAndTheMusicStaysOff) {
    ASSERT_TRUE(kNoDevice);
    const char* source = std::getenv("PLENDOR_SOURCE_DIR");
    const auto folder = std::filesystem::path(source ? source : ".") / "assets" / "music";

    TMediaPlayer player;
    MusicBox box(player);
    const MediaError error = box.discover(folder);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("no audio output device"), std::string::npos) << *error;
    EXPECT_FALSE(box.musicFound());
    EXPECT_EQ(box.timerTick(), std::nullopt);
    EXPECT_FALSE(player.playing());
}

}  // namespace
}  // namespace plendor
