// Score: writing a piece bar by bar from note lines, chord progressions and accompaniment patterns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/midigen/midifile.h"

namespace midigen {

constexpr int kTicksPerQuarter = 480;
constexpr int kEighth = kTicksPerQuarter / 2;
constexpr int kDrums = 9;

// Notation used by the pieces (durations in eighths):
//   line         "A4:2 C5:2 F#5:3 r:1"  pitch name with octave (C4 = middle C), or r for a rest
//   progression  "F | C/E | Bbmaj7 C"   bars split by |; chords inside a bar share it evenly
//   pattern      "0:1 2:1 1:2"          index into the chord's voicing, repeated over each chord
class Score {
public:
    Score(std::string title, int beatsPerMinute, int beatsPerBar);

    std::uint32_t barTick(int bar) const;

    // Sets a channel's instrument and mix: General MIDI program, volume, pan, reverb.
    void instrument(int channel, int program, int volume, int pan, int reverb);
    void change(int bar, int channel, int program);

    void line(int channel, int bar, std::string_view notes, int velocity, int transpose = 0);
    // Whole chords held over their span, voiced in the octave from `low` upward.
    void pad(int channel, int bar, std::string_view progression, int velocity, int low);
    // Broken chords: the chord tones from `low` upward, each note ringing at least `ring` eighths.
    void arpeggio(int channel, int bar, std::string_view progression, std::string_view pattern,
                  int velocity, int low, int ring);
    // Bass: voicing index 0 is the bass note (lowest at or above `low`), 1 the fifth, 2 the octave.
    void bass(int channel, int bar, std::string_view progression, std::string_view pattern,
              int velocity, int low);
    void drum(int bar, int eighth, int key, int velocity);

    // Expression falls to nothing from the start of `fromBar` to the start of `toBar`.
    void fadeOut(int fromBar, int toBar);

    Bytes file() const;

private:
    struct Chord {
        int root;
        int bassNote;
        std::vector<int> intervals;
        std::uint32_t tick;
        std::uint32_t length;
    };
    std::vector<Chord> chords(int bar, std::string_view progression) const;
    void pattern(int channel, const Chord& chord, const std::vector<int>& voicing,
                 std::string_view notes, int velocity, int ring);
    int humanize(int velocity);
    MidiTrack& track(int channel);

    int beatsPerBar_;
    std::vector<MidiTrack> tracks_;  // 0 is the conductor, then one per channel
    std::vector<int> channels_;
    std::uint32_t random_ = 12345;
};

}  // namespace midigen
