// Effects asked for before the sound is ready: dropped at once, never waited for nor played late.
#include <gtest/gtest.h>

#include "platform/audiomodule.h"
#include "platform/audioservice.h"
#include "platform/effectplayer.h"
#include "tests/platform/effectwave.h"
#include "tests/platform/soundfixture.h"

namespace plendor {
namespace {

TEST(EffectPlayerBeforeReady, DropsEffectsUntilTheDeviceIsOpen) {
    test::application();
    AudioService sound(test::audioModule(), {test::ConstantWave(0xC0, 0.2)});
    EffectPlayer player(sound, 1, [] { return true; });
    // The sound thread has not even started: the calls return and leave nothing behind.
    for (int i = 0; i < 3; ++i) {
        player.PlayEffect(1);
    }
    EXPECT_FALSE(sound.ready());

    // Started with sound and music off, the first effect opens the device and is itself dropped.
    sound.start(false);
    player.PlayEffect(1);
    ASSERT_TRUE(test::waitFor([&] { return sound.ready(); }));
    EXPECT_EQ(sound.statsForTest().effectStarts, 0);

    player.PlayEffect(1);
    EXPECT_TRUE(test::waitFor([&] { return sound.statsForTest().effectStarts == 1; }));
}

}  // namespace
}  // namespace plendor
