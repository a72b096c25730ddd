// EffectPlayer: the sound effects on SDL2_mixer, always on channel 0.
#include "platform/effectplayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audiodevice.h"

namespace plendor {

namespace {
// The one channel of the effects: starting an effect on it halts the one playing there.
constexpr int kEffectChannel = 0;
}  // namespace

void EffectPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

EffectPlayer::EffectPlayer(std::vector<QByteArray> waves, std::function<bool()> soundOn)
    : soundOn_(std::move(soundOn)) {
    effects_.reserve(waves.size());
    for (auto& wave : waves) {
        effects_.push_back(Effect{std::move(wave), nullptr, false});
    }
}

EffectPlayer::~EffectPlayer() = default;

Mix_Chunk* EffectPlayer::chunkOf(Effect& effect) {
    // A wave the mixer cannot read is not tried again on every call.
    if (!effect.tried) {
        effect.tried = true;
        SDL_RWops* source =
            SDL_RWFromConstMem(effect.wave.constData(), static_cast<int>(effect.wave.size()));
        if (source != nullptr) {
            // Closed here rather than by the mixer, which leaves it open when the data is no
            // audio format it knows.
            effect.chunk.reset(Mix_LoadWAV_RW(source, 0));
            SDL_RWclose(source);
        }
    }
    return effect.chunk.get();
}

void EffectPlayer::PlayEffect(int n) {
    if (!soundOn_()) {
        return;
    }
    if (n < 1 || n > static_cast<int>(effects_.size()) || effects_[n - 1].wave.isEmpty()) {
        return;
    }
    if (!AudioDevice::instance().isOpen()) {
        return;
    }
    if (Mix_Chunk* chunk = chunkOf(effects_[n - 1])) {
        Mix_PlayChannel(kEffectChannel, chunk, 0);
    }
}

}  // namespace plendor
