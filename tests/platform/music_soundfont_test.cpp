// A missing soundfont is reported like a missing device: once, naming the file, then music off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audioservice.h"
#include "platform/musicbox.h"
#include "platform/tmediaplayer.h"
#include "tests/platform/soundfixture.h"

namespace plendor {
namespace {

TEST(MusicSoundFontTest, MissingSoundFontIsNamedOnceAndTheMusicGoesOff) {
    const char* source = std::getenv("PLENDOR_SOURCE_DIR");
    const auto folder = std::filesystem::path(source ? source : ".") / "assets" / "music";
    AudioService sound(test::audioModule(), {}, {"/no/such/folder/none.sf2"});
    TMediaPlayer player(sound, [] { return true; });
    MusicBox box(player);
    sound.start(true);
    ASSERT_EQ(box.discover(folder), std::nullopt);

    MediaError error;
    ASSERT_TRUE(test::waitFor([&] {
        error = box.timerTick();
        return error.has_value();
    }));
    EXPECT_NE(error->find("Die MIDI-Klangdatei /no/such/folder/none.sf2 fehlt"), std::string::npos)
        << *error;
    EXPECT_FALSE(box.musicOn());
    EXPECT_TRUE(box.musicFound());
    EXPECT_EQ(box.timerTick(), std::nullopt);
}

}  // namespace
}  // namespace plendor
