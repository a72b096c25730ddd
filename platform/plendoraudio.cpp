// libplendor_audio: the game's sound module: the SDL2_mixer output, the effects and the MIDI
// synthesiser. The game opens it at run time, so none of these libraries slow its start.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audiomodule.h"

namespace {

// The one channel of the effects: starting an effect on it halts the one playing there.
constexpr int kEffectChannel = 0;
// Mixer buffer in sample frames: about 46 ms at 22050 Hz, short enough for the effects.
constexpr int kBufferFrames = 1024;
// The loudness the music had when SDL_mixer drove the synthesiser at full music volume.
constexpr double kSynthGain = 1.2;
// The pieces use a few voices at a time; the default of 256 only costs memory.
constexpr int kPolyphony = 64;
// Music is synthesised ahead of the mixer, a run of about 0.37 s at a time: one long run costs
// less than eight short ones, each of which finds the voices and their samples gone from the
// processor's caches. The run is made in steps of the mixer's buffer, and the player's end
// is looked for after each step, as often as when each buffer was synthesised on its own.
constexpr int kAheadFrames = 8 * kBufferFrames;

struct Module {
    bool open = false;
    std::vector<Mix_Chunk*> effects;
    // Guards the synthesiser and the player against the mixer's thread, which renders the music.
    std::mutex lock;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    std::string piece;  // the current MIDI file, kept so a restart reads nothing
    // Music synthesised ahead, signed 16-bit stereo: frames aheadPos to aheadEnd are still to be
    // heard. The piece ends with them when endsAhead is set.
    std::vector<std::int16_t> ahead = std::vector<std::int16_t>(2 * kAheadFrames);
    int aheadPos = 0;
    int aheadEnd = 0;
    bool endsAhead = false;
    bool started = false;
    bool paused = false;
    bool endReported = false;
    void (*ended)(void*) = nullptr;
    void* endedContext = nullptr;
    PlendorAudioStats stats{};
};

// Never destroyed: the game's sound thread may still close the device after the program's static
// objects are gone.
Module& module() {
    static Module* m = new Module;
    return *m;
}

void setError(char* error, int size, const std::string& text) {
    if (error != nullptr && size > 0) {
        const auto n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(error, text.data(), n);
        error[n] = '\0';
    }
}

// Forgets the music synthesised ahead, when the piece changes or starts again; the caller holds
// the lock.
void dropAhead(Module& m) {
    m.aheadPos = m.aheadEnd = 0;
    m.endsAhead = false;
}

// Synthesises the next run of music; the caller holds the lock. The run stops after the step in
// which the player finishes, so that the end is reported once the listener has heard it.
void synthesiseAhead(Module& m) {
    dropAhead(m);
    while (m.aheadEnd < kAheadFrames) {
        std::int16_t* at = m.ahead.data() + 2 * m.aheadEnd;
        fluid_synth_write_s16(m.synth, kBufferFrames, at, 0, 2, at, 1, 2);
        m.aheadEnd += kBufferFrames;
        if (!m.endReported && fluid_player_get_status(m.player) == FLUID_PLAYER_DONE) {
            m.endsAhead = true;
            return;
        }
    }
}

// The mixer's music hook, on the mixer's thread: the synthesiser's output, or silence while no
// piece sounds (then nothing is synthesised at all; a paused piece goes on with what was made
// ahead).
void renderMusic(void*, Uint8* stream, int length) {
    Module& m = module();
    void (*ended)(void*) = nullptr;
    {
        std::lock_guard<std::mutex> guard(m.lock);
        const bool sounding = m.synth != nullptr && m.player != nullptr && m.started && !m.paused;
        if (!sounding) {
            std::memset(stream, 0, static_cast<std::size_t>(length));
            return;
        }
        for (int frames = length / 4; frames > 0;) {  // signed 16-bit stereo
            if (m.aheadPos == m.aheadEnd) {
                synthesiseAhead(m);
            }
            const int n = std::min(frames, m.aheadEnd - m.aheadPos);
            std::memcpy(stream, m.ahead.data() + 2 * m.aheadPos, static_cast<std::size_t>(n) * 4);
            stream += static_cast<std::size_t>(n) * 4;
            frames -= n;
            m.aheadPos += n;
            if (m.endsAhead && m.aheadPos == m.aheadEnd && !m.endReported) {
                m.endReported = true;
                ended = m.ended;
            }
        }
    }
    if (ended != nullptr) {
        ended(m.endedContext);
    }
}

// A fresh player over the kept piece; the caller holds the lock.
bool newPlayer(Module& m) {
    dropAhead(m);
    if (m.player != nullptr) {
        delete_fluid_player(m.player);
    }
    m.player = new_fluid_player(m.synth);
    if (m.player == nullptr ||
        fluid_player_add_mem(m.player, m.piece.data(), m.piece.size()) != FLUID_OK) {
        return false;
    }
    m.started = m.paused = m.endReported = false;
    return true;
}

int openDevice(int rate, char* error, int size) {
    Module& m = module();
    if (m.open) {
        return 0;
    }
    // Without this hint SDL installs its own SIGINT/SIGTERM handlers and the game no longer ends
    // on a plain kill.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        setError(error, size, SDL_GetError());
        return 1;
    }
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        setError(error, size, Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 1;
    }
    m.open = true;
    return 0;
}

void closePiece() {
    Module& m = module();
    std::lock_guard<std::mutex> guard(m.lock);
    if (m.player != nullptr) {
        delete_fluid_player(m.player);
        m.player = nullptr;
    }
    if (m.synth != nullptr) {
        fluid_synth_all_sounds_off(m.synth, -1);
    }
    m.piece.clear();
    m.started = m.paused = false;
    dropAhead(m);
}

void closeDevice() {
    Module& m = module();
    if (!m.open) {
        return;
    }
    Mix_HookMusic(nullptr, nullptr);  // returns once the mixer's thread has left the hook
    Mix_HaltChannel(-1);
    closePiece();
    for (Mix_Chunk* chunk : m.effects) {
        Mix_FreeChunk(chunk);
    }
    m.effects.clear();
    if (m.synth != nullptr) {
        delete_fluid_synth(m.synth);
        m.synth = nullptr;
    }
    if (m.settings != nullptr) {
        delete_fluid_settings(m.settings);
        m.settings = nullptr;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m.open = false;
}

int loadEffect(const void* wave, int size) {
    Module& m = module();
    if (!m.open || wave == nullptr || size <= 0) {
        return -1;
    }
    SDL_RWops* source = SDL_RWFromConstMem(wave, size);
    if (source == nullptr) {
        return -1;
    }
    // Closed here rather than by the mixer, which leaves it open when the data is no audio format
    // it knows.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (chunk == nullptr) {
        return -1;
    }
    m.effects.push_back(chunk);
    return static_cast<int>(m.effects.size()) - 1;
}

void playEffect(int handle) {
    Module& m = module();
    if (handle >= 0 && handle < static_cast<int>(m.effects.size())) {
        Mix_PlayChannel(kEffectChannel, m.effects[static_cast<std::size_t>(handle)], 0);
        ++m.stats.effectStarts;
    }
}

int loadSynth(const char* soundFont, char* error, int size) {
    Module& m = module();
    if (m.synth != nullptr) {
        return 0;
    }
    if (!m.open) {
        setError(error, size, "no audio output device");
        return 1;
    }
    if (!std::ifstream(soundFont).good()) {
        setError(error, size, std::string("cannot read ") + soundFont);
        return 1;
    }
    int rate = 0;
    Mix_QuerySpec(&rate, nullptr, nullptr);
    m.settings = new_fluid_settings();
    // Reverb and chorus cost a third of the synthesis and add little to these short pieces; the
    // synthesiser runs at the device's rate, so nothing is resampled afterwards.
    fluid_settings_setnum(m.settings, "synth.sample-rate", rate);
    fluid_settings_setint(m.settings, "synth.reverb.active", 0);
    fluid_settings_setint(m.settings, "synth.chorus.active", 0);
    fluid_settings_setint(m.settings, "synth.polyphony", kPolyphony);
    fluid_settings_setnum(m.settings, "synth.gain", kSynthGain);
    fluid_synth_t* synth = new_fluid_synth(m.settings);
    if (synth == nullptr || fluid_synth_sfload(synth, soundFont, 1) == FLUID_FAILED) {
        if (synth != nullptr) {
            delete_fluid_synth(synth);
        }
        delete_fluid_settings(m.settings);
        m.settings = nullptr;
        setError(error, size, std::string("cannot load ") + soundFont);
        return 1;
    }
    {
        std::lock_guard<std::mutex> guard(m.lock);
        m.synth = synth;
    }
    ++m.stats.synthLoads;
    Mix_HookMusic(renderMusic, nullptr);
    return 0;
}

int loadPiece(const char* fileName, char* error, int size) {
    Module& m = module();
    if (m.synth == nullptr) {
        setError(error, size, "no synthesiser");
        return 1;
    }
    std::ifstream in(fileName, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in.good() && !in.eof()) {
        setError(error, size, std::string("cannot read ") + fileName);
        return 1;
    }
    ++m.stats.pieceReads;
    std::lock_guard<std::mutex> guard(m.lock);
    fluid_synth_all_sounds_off(m.synth, -1);
    m.piece = std::move(bytes);
    if (!newPlayer(m)) {
        setError(error, size, std::string("cannot play ") + fileName);
        return 1;
    }
    return 0;
}

int playPiece(char* error, int size) {
    Module& m = module();
    std::lock_guard<std::mutex> guard(m.lock);
    if (m.player == nullptr) {
        setError(error, size, "no piece");
        return 1;
    }
    if (m.started && m.paused) {
        m.paused = false;
        return 0;
    }
    if (m.started && fluid_player_get_status(m.player) != FLUID_PLAYER_DONE) {
        return 0;
    }
    // A piece that has ended starts again on a fresh player: the synthesiser, its soundfont and
    // the piece's bytes stay as they are.
    if ((m.started && !newPlayer(m)) || fluid_player_play(m.player) != FLUID_OK) {
        setError(error, size, "the synthesiser refused the piece");
        return 1;
    }
    m.started = true;
    ++m.stats.pieceStarts;
    return 0;
}

void pausePiece() {
    Module& m = module();
    std::lock_guard<std::mutex> guard(m.lock);
    m.paused = m.started;
}

void setPieceEnded(void (*ended)(void*), void* context) {
    Module& m = module();
    std::lock_guard<std::mutex> guard(m.lock);
    m.ended = ended;
    m.endedContext = context;
}

void stats(PlendorAudioStats* out) {
    Module& m = module();
    std::lock_guard<std::mutex> guard(m.lock);
    *out = m.stats;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const PlendorAudioApi* plendor_audio_api() {
    static const PlendorAudioApi api{plendor::kPlendorAudioVersion,
                                     openDevice,
                                     closeDevice,
                                     loadEffect,
                                     playEffect,
                                     loadSynth,
                                     loadPiece,
                                     playPiece,
                                     pausePiece,
                                     closePiece,
                                     setPieceEnded,
                                     stats};
    return &api;
}
