// Test of EffectPlayer where no audio output can be opened: the game runs on in silence.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audiomodule.h"
#include "platform/audioservice.h"
#include "platform/effectplayer.h"
#include "tests/platform/effectwave.h"
#include "tests/platform/soundfixture.h"

namespace plendor {
namespace {

TEST(EffectPlayerWithoutDevice, PlaysNothingAndSaysNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::application();
    AudioService sound(test::audioModule(), {test::ConstantWave(0xC0, 0.5)});
    int failures = 0;
    QObject::connect(&sound, &AudioService::musicFailed, [&] { ++failures; });
    int asked = 0;
    EffectPlayer player(sound, 1, [&] {
        ++asked;
        return true;
    });
    sound.start(true);
    player.PlayEffect(1);
    // Whatever the sound thread has done by now, it ends up without a device and without a word.
    test::waitFor([] { return false; }, std::chrono::milliseconds(500));
    player.PlayEffect(1);
    test::waitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(sound.ready());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(sound.statsForTest().effectStarts, 0);
}

}  // namespace
}  // namespace plendor
