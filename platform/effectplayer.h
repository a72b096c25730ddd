// EffectPlayer: plays the game's sound effects from the built-in wave list.
#pragma once

#include <functional>

namespace plendor {

class AudioService;

class EffectPlayer {
public:
    // sound: the service holding the effects' waves, effect n being wave n - 1; count: how many
    // waves there are; soundOn tells whether the player wants sound at the moment of each call.
    EffectPlayer(AudioService& sound, int count, std::function<bool()> soundOn)
        : sound_(sound), count_(count), soundOn_(std::move(soundOn)) {}

    // Starts effect n (1..7) and returns at once; it cuts off the effect still sounding, so only
    // one sounds at a time. Does nothing with sound switched off (an effect still sounding plays
    // on), before the sound is ready or without an audio output, for a number without wave data,
    // or for data the mixer cannot read.
    void PlayEffect(int n);

private:
    AudioService& sound_;
    int count_;
    std::function<bool()> soundOn_;
};

}  // namespace plendor
