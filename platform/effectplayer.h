// EffectPlayer: plays the game's sound effects from the built-in wave list.
#pragma once

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace plendor {

class EffectPlayer {
public:
    // waves: the WAVE files of the effects, effect n being waves[n - 1]; soundOn tells whether the
    // player wants sound at the moment of each call.
    EffectPlayer(std::vector<QByteArray> waves, std::function<bool()> soundOn);
    ~EffectPlayer();

    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    // Starts effect n (1..7) and returns at once; it cuts off the effect still sounding, so only
    // one sounds at a time. Does nothing with sound switched off (an effect still sounding plays
    // on), without an audio output, for a number without wave data, or for data the mixer
    // cannot read.
    void PlayEffect(int n);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Effect {
        QByteArray wave;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;  // converted on first use, then kept
        bool tried = false;
    };

    Mix_Chunk* chunkOf(Effect& effect);

    std::vector<Effect> effects_;
    std::function<bool()> soundOn_;
};

}  // namespace plendor
