// Score: writing a piece bar by bar from note lines, chord progressions and accompaniment patterns.
#include "tools/midigen/score.h"

#include <algorithm>
#include <stdexcept>

namespace midigen {

namespace {

// Splits on the separator and drops empty pieces, so the double spaces between bars in the tunes
// yield no empty tokens. A text with no separator comes back whole, because min() turns npos into
// the text's length.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const auto end = std::min(text.find(separator), text.size());
        if (end > 0) {
            parts.push_back(text.substr(0, end));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::vector<std::string_view> words(std::string_view text) {
    return split(text, ' ');
}

// A note name's pitch class and how many characters it took ("C" 0, "Bb" 10, "F#" 6).
int pitchClass(std::string_view name, std::size_t& used) {
    // A letter's position in this string is its semitone above C: "E" is at 4, "F" at 5, "B" at
    // 11. The spaces fill the places of the black keys.
    static const std::string_view kLetters = "C D EF G A B";
    const auto letter = name.empty() ? std::string_view::npos : kLetters.find(name[0]);
    // The space test rejects a name that starts with a space, which find() would otherwise place
    // on a black key.
    if (letter == std::string_view::npos || name[0] == ' ') {
        throw std::runtime_error("bad note name: " + std::string(name));
    }
    int pc = static_cast<int>(letter);
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Wraps a flat below C: "Cb" gives -1, returned as 11.
    return (pc + 12) % 12;
}

// "name:eighths" split into its two halves.
std::pair<std::string_view, int> noteToken(std::string_view token) {
    const auto colon = token.find(':');
    if (colon == std::string_view::npos) {
        throw std::runtime_error("missing duration: " + std::string(token));
    }
    // "A4:2" becomes ("A4", 2); std::stoi throws on a duration that is not a number.
    return {token.substr(0, colon), std::stoi(std::string(token.substr(colon + 1)))};
}

int pitch(std::string_view name) {
    std::size_t used = 0;
    const int pc = pitchClass(name, used);
    const int octave = std::stoi(std::string(name.substr(used)));
    // Octave -1 starts at pitch 0, so "C4" is 60 and "Bb4" is 70.
    return 12 * (octave + 1) + pc;
}

int atOrAbove(int pc, int low) {
    // Returns the lowest pitch of class pc at or above low. For example, pc 5 (F) with low 50
    // gives 50 + 3 = 53. The double modulo keeps a negative difference in range.
    return low + ((pc - low) % 12 + 12) % 12;
}

// The empty quality is the plain major triad. Interval 14 is a ninth, which pad and arpeggio fold
// into the octave with % 12.
std::vector<int> qualityIntervals(std::string_view quality) {
    static const std::vector<std::pair<std::string_view, std::vector<int>>> kQualities = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},           {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},   {"m7", {0, 3, 7, 10}},      {"sus4", {0, 5, 7}},
        {"7sus", {0, 5, 7, 10}},   {"add9", {0, 4, 7, 14}},    {"6", {0, 4, 7, 9}},
        {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}};
    for (const auto& [name, intervals] : kQualities) {
        if (name == quality) {
            return intervals;
        }
    }
    throw std::runtime_error("unknown chord quality: " + std::string(quality));
}

}  // namespace

Score::Score(std::string title, int beatsPerMinute, int beatsPerBar)
    : beatsPerBar_(beatsPerBar), tracks_(1) {
    tracks_[0].name(title);
    tracks_[0].tempo(0, beatsPerMinute);
    tracks_[0].timeSignature(0, beatsPerBar);
}

std::uint32_t Score::barTick(int bar) const {
    // In 4/4 with 480 ticks a quarter, bar 20 starts at tick 38400.
    return static_cast<std::uint32_t>(bar * beatsPerBar_ * kTicksPerQuarter);
}

// Returns the track for a channel, creating it on first use. A channel's position in channels_
// plus one is its index in tracks_, so tracks appear in the order their channels are first used.
MidiTrack& Score::track(int channel) {
    const auto found = std::find(channels_.begin(), channels_.end(), channel);
    if (found != channels_.end()) {
        return tracks_[1 + (found - channels_.begin())];
    }
    channels_.push_back(channel);
    tracks_.emplace_back();
    return tracks_.back();
}

void Score::instrument(int channel, int program, int volume, int pan, int reverb) {
    MidiTrack& t = track(channel);
    t.program(0, channel, program);
    // Controller 7 is volume, 10 pan, 91 reverb send, 93 chorus send and 11 expression. Expression
    // starts full because fadeOut later lowers it.
    t.controller(0, channel, 7, volume);
    t.controller(0, channel, 10, pan);
    t.controller(0, channel, 91, reverb);
    t.controller(0, channel, 93, 16);
    t.controller(0, channel, 11, 127);
}

void Score::change(int bar, int channel, int program) {
    track(channel).program(barTick(bar), channel, program);
}

int Score::humanize(int velocity) {
    // A linear congruential step on member state. Velocities therefore repeat on every build, but
    // they shift if calls are added or reordered.
    random_ = random_ * 1103515245u + 12345u;
    // Adds an offset from -4 to +4.
    return velocity + static_cast<int>((random_ >> 16) % 9) - 4;
}

void Score::line(int channel, int bar, std::string_view notes, int velocity, int transpose) {
    std::uint32_t tick = barTick(bar);
    for (const auto token : words(notes)) {
        const auto [name, eighths] = noteToken(token);
        // One eighth is 240 ticks, so "F5:3" lasts 720.
        const auto length = static_cast<std::uint32_t>(eighths * kEighth);
        if (name != "r") {
            // A little air between notes keeps repeated pitches apart.
            track(channel).note(tick, length - 24, channel, pitch(name) + transpose,
                                humanize(velocity));
        }
        // Rests advance time just as notes do.
        tick += length;
    }
}

std::vector<Score::Chord> Score::chords(int bar, std::string_view progression) const {
    std::vector<Chord> result;
    for (const auto measure : split(progression, '|')) {
        const auto symbols = words(measure);
        // Chords in one bar share it evenly: "Gm7 C7sus" in 4/4 gives each chord 960 ticks.
        const auto length = barTick(1) / static_cast<std::uint32_t>(symbols.size());
        // Each piece between "|" signs advances one bar, whatever chords it holds.
        std::uint32_t tick = barTick(bar++);
        for (const auto symbol : symbols) {
            const auto slash = std::min(symbol.find('/'), symbol.size());
            std::size_t used = 0;
            const int root = pitchClass(symbol, used);
            // The quality lies between the root and any slash. "Bbmaj7" has root 10 and quality
            // "maj7"; "C/E" has quality "" and bass note 4.
            const auto quality = symbol.substr(used, slash - used);
            int bassNote = root;
            if (slash < symbol.size()) {
                bassNote = pitchClass(symbol.substr(slash + 1), used);
            }
            // qualityIntervals throws on an unknown quality, so one bad symbol stops the whole
            // score.
            result.push_back({root, bassNote, qualityIntervals(quality), tick, length});
            tick += length;
        }
    }
    return result;
}

void Score::pad(int channel, int bar, std::string_view progression, int velocity, int low) {
    for (const auto& chord : chords(bar, progression)) {
        for (int interval : chord.intervals) {
            // All tones fall within the octave from low upward, so the chord may be inverted: F
            // with low 55 sounds A3 (57), C4 (60) and F4 (65).
            track(channel).note(chord.tick, chord.length, channel,
                                atOrAbove((chord.root + interval) % 12, low), humanize(velocity));
        }
    }
}

void Score::arpeggio(int channel, int bar, std::string_view progression, std::string_view pattern,
                     int velocity, int low, int ring) {
    for (const auto& chord : chords(bar, progression)) {
        std::vector<int> tones;
        for (int interval : chord.intervals) {
            tones.push_back(atOrAbove((chord.root + interval) % 12, low));
        }
        // Sorted so that voicing index 0 is the lowest tone.
        std::sort(tones.begin(), tones.end());
        // Pads the voicing to ten tones with octave copies. The triad 53 57 60 becomes 53 57 60 65
        // 69 72 77 81 84 89, so pattern indices up to 9 stay in range.
        for (std::size_t i = 0, n = tones.size(); tones.size() < 10; ++i) {
            tones.push_back(tones[i % n] + 12 * static_cast<int>(1 + i / n));
        }
        this->pattern(channel, chord, tones, pattern, velocity, ring);
    }
}

void Score::bass(int channel, int bar, std::string_view progression, std::string_view pattern,
                 int velocity, int low) {
    for (const auto& chord : chords(bar, progression)) {
        const int note = atOrAbove(chord.bassNote, low);
        // The fifth is placed strictly above the bass note, even on a slash chord: C/E from 36
        // gives E2 (40), G2 (43) and the octave 52.
        const int fifth = atOrAbove((chord.root + 7) % 12, note + 1);
        // Ring 1 keeps each bass note within its own step.
        this->pattern(channel, chord, {note, fifth, note + 12}, pattern, velocity, 1);
    }
}

void Score::pattern(int channel, const Chord& chord, const std::vector<int>& voicing,
                    std::string_view notes, int velocity, int ring) {
    const auto tokens = words(notes);
    const std::uint32_t end = chord.tick + chord.length;
    std::uint32_t tick = chord.tick;
    // Repeats the pattern from its first token until the chord's span is filled, so the pattern
    // restarts on every chord.
    for (std::size_t i = 0; tick < end; ++i) {
        const auto [name, eighths] = noteToken(tokens[i % tokens.size()]);
        const auto step = static_cast<std::uint32_t>(eighths * kEighth);
        if (name != "-") {
            // "-" is a rest; any other name is a voicing index, and at() throws std::out_of_range
            // for an index past the voicing.
            const auto index = static_cast<std::size_t>(std::stoi(std::string(name)));
            const auto length =
                std::min(std::max(step, static_cast<std::uint32_t>(ring * kEighth)), end - tick);
            track(channel).note(tick, length, channel, voicing.at(index), humanize(velocity));
        }
        tick += step;
    }
}

void Score::drum(int bar, int eighth, int key, int velocity) {
    // In 4/4, eighth 4 lands 960 ticks into the bar.
    const auto tick = barTick(bar) + static_cast<std::uint32_t>(eighth * kEighth);
    track(kDrums).note(tick, kEighth, kDrums, key, humanize(velocity));
}

void Score::fadeOut(int fromBar, int toBar) {
    constexpr int kSteps = 24;
    // Only channels that have tracks when this runs are faded, so call it after all other writing.
    // It loops over a copy of channels_ while calling track().
    const std::uint32_t from = barTick(fromBar), span = barTick(toBar) - from;
    for (int channel : std::vector<int>(channels_)) {
        for (int step = 1; step <= kSteps; ++step) {
            // Step k sits at from + span·k/24 with expression 127 − 127k/24, reaching 0 at toBar.
            // Two bars of 4/4 give 160-tick steps, the first at value 122.
            track(channel).controller(from + span * static_cast<std::uint32_t>(step) / kSteps,
                                      channel, 11, 127 - 127 * step / kSteps);
        }
    }
}

Bytes Score::file() const {
    return writeMidiFile(tracks_, kTicksPerQuarter);
}

}  // namespace midigen
