// MidiTrack and writeMidiFile: building Standard MIDI Files (format 1) event by event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace midigen {

using Bytes = std::vector<std::uint8_t>;

// The events of one track at absolute ticks; encode() sorts them and writes delta times.
class MidiTrack {
public:
    void name(const std::string& text);
    void tempo(std::uint32_t tick, int beatsPerMinute);
    void timeSignature(std::uint32_t tick, int beatsPerBar);
    void program(std::uint32_t tick, int channel, int program);
    void controller(std::uint32_t tick, int channel, int number, int value);
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

    Bytes encode() const;

private:
    struct Event {
        std::uint32_t tick;
        int rank;  // at one tick: meta and controllers, then note-offs, then note-ons
        std::uint32_t sequence;
        Bytes bytes;
    };
    void add(std::uint32_t tick, int rank, Bytes bytes);

    std::vector<Event> events_;
};

// A whole file: header chunk, then one track chunk per track.
Bytes writeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter);

}  // namespace midigen
