// Test of EffectPlayer where no audio output can be opened: the game runs on in silence.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>

#include "platform/audiodevice.h"
#include "platform/effectplayer.h"
#include "tests/platform/effectwave.h"

namespace plendor {
namespace {

TEST(EffectPlayerWithoutDevice, PlaysNothingAndReturns) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    int asked = 0;
    EffectPlayer player({test::ConstantWave(0xC0, 0.5)}, [&] {
        ++asked;
        return true;
    });
    player.PlayEffect(1);
    player.PlayEffect(1);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(AudioDevice::instance().isOpen());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace plendor
