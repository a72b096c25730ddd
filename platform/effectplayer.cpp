// EffectPlayer: the game's sound effects, handed to the sound thread.
#include "platform/effectplayer.h"

#include "platform/audioservice.h"

namespace plendor {

void EffectPlayer::PlayEffect(int n) {
    if (!soundOn_() || n < 1 || n > count_) {
        return;
    }
    sound_.playEffect(n - 1);
}

}  // namespace plendor
