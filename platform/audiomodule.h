// The table of functions that the game's sound module (libplendor_audio.so) hands to the game.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Counts of the module's work since it was loaded, for checks and measurements.
struct PlendorAudioStats {
    int synthLoads;    // synthesiser set up and soundfont loaded
    int pieceReads;    // MIDI files read from disk
    int pieceStarts;   // pieces started from their beginning
    int effectStarts;  // effects started
};

// Every function but the callback is called from one thread of the game's, never from the
// interface thread. Functions with an error buffer fill it with a text for the player on failure.
struct PlendorAudioApi {
    int version;  // kPlendorAudioVersion of the module's build
    // Opens the output device at the rate given (Hz); 0 on success. Open again after a failure
    // tries again.
    int (*open)(int rate, char* error, int size);
    // Closes the device and frees everything the module holds.
    void (*close)(void);
    // Converts a RIFF WAVE file into an effect; its handle, or -1 for data the mixer cannot read.
    int (*loadEffect)(const void* wave, int size);
    // Starts an effect, cutting off the one still sounding.
    void (*playEffect)(int handle);
    // Sets up the synthesiser with its soundfont, once; later calls do nothing. 0 on success.
    int (*loadSynth)(const char* soundFont, char* error, int size);
    // Reads a MIDI file into memory as the current piece, stopped; 0 on success.
    int (*loadPiece)(const char* fileName, char* error, int size);
    // Starts the current piece, resumes it when paused, or starts it again from its beginning
    // when it has ended; 0 on success.
    int (*playPiece)(char* error, int size);
    void (*pausePiece)(void);
    // Silences and forgets the current piece; the synthesiser stays loaded.
    void (*closePiece)(void);
    // ended(context) is called on the mixer's own thread once each time a piece reaches its end.
    void (*setPieceEnded)(void (*ended)(void*), void* context);
    void (*stats)(struct PlendorAudioStats* out);
};

// The one symbol the module exports.
const struct PlendorAudioApi* plendor_audio_api(void);

#ifdef __cplusplus
}

namespace plendor {
constexpr int kPlendorAudioVersion = 1;
constexpr const char* kPlendorAudioEntry = "plendor_audio_api";
}  // namespace plendor
#endif
