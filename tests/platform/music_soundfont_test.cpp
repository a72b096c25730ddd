// The soundfonts: the game's own cut-down one is played, a missing or damaged one falls back to the
// next; none at all is reported like a missing device: once, naming the file, then music off.
#include <gtest/gtest.h>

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

fs::path musicFolder() {
    const char* source = std::getenv("PLENDOR_SOURCE_DIR");
    return fs::path(source ? source : ".") / "assets" / "music";
}

TEST(MusicSoundFontTest, FirstSoundFontThatLoadsIsPlayed) {
    test::application();  // before the sound thread starts its event loop
    // The build lays the game's own soundfont beside the sound module.
    const fs::path own =
        fs::path(test::audioModule().toStdString()).parent_path() / AudioService::kOwnSoundFont;
    ASSERT_TRUE(fs::exists(own)) << own;
    const fs::path damaged = fs::path(testing::TempDir()) / "damaged.sf2";
    std::ofstream(damaged) << "RIFF junk";
    const struct {
        const char* what;
        std::vector<std::string> soundFonts;
    } cases[] = {
        {"the game's own", {own.string()}},
        {"missing, then the system's", {"/no/such/folder/plen.sf2", AudioService::kSoundFont}},
        {"damaged, then the game's own", {damaged.string(), own.string()}},
    };
    // The module's counts run on over the services of this program.
    int loaded = 0;
    for (const auto& c : cases) {
        ++loaded;
        AudioService sound(test::audioModule(), {}, c.soundFonts);
        TMediaPlayer player(sound, [] { return false; });
        int failures = 0;
        QObject::connect(&sound, &AudioService::musicFailed, [&] { ++failures; });
        sound.start(true);
        player.setFileName((musicFolder() / "02-pale-garden.mid").string());
        ASSERT_EQ(player.open(), std::nullopt) << c.what;
        ASSERT_EQ(player.play(), std::nullopt) << c.what;
        EXPECT_TRUE(test::waitFor([&] { return sound.statsForTest().pieceStarts == loaded; }))
            << c.what;
        EXPECT_EQ(sound.statsForTest().synthLoads, loaded) << c.what;
        EXPECT_EQ(failures, 0) << c.what;
    }
}

TEST(MusicSoundFontTest, MissingSoundFontIsNamedOnceAndTheMusicGoesOff) {
    const fs::path folder = musicFolder();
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
