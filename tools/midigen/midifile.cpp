// MidiTrack and writeMidiFile: building Standard MIDI Files (format 1) event by event.
#include "tools/midigen/midifile.h"

#include <algorithm>
#include <tuple>

namespace midigen {

namespace {

// Writes the low `size` bytes of value, most significant first, and drops any higher bits. For
// example, 0x1234 with size 3 gives 00 12 34.
void appendNumber(Bytes& out, std::uint32_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// MIDI's variable-length quantity: seven bits a byte, high bit set on all but the last.
void appendVariable(Bytes& out, std::uint32_t value) {
    // Seven-bit groups are collected low first and then written in reverse. For example, 200
    // collects 0x48 then 0x81 and is written as 81 48; 0 gives the single byte 00.
    Bytes reversed{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) {
        reversed.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    }
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
}

// Clamping to 0..127 keeps the high bit of every data byte clear, so none can be read as a status
// byte.
std::uint8_t data(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

// The channel is ORed into the low four bits unmasked, so it must be 0 to 15.
std::uint8_t status(int kind, int channel) {
    return static_cast<std::uint8_t>(kind | channel);
}

}  // namespace

void MidiTrack::add(std::uint32_t tick, int rank, Bytes bytes) {
    // sequence is the insertion index. It keeps events with the same tick and rank in the order
    // they were added once encode() sorts them.
    events_.push_back({tick, rank, static_cast<std::uint32_t>(events_.size()), std::move(bytes)});
}

void MidiTrack::name(const std::string& text) {
    Bytes bytes{0xFF, 0x03};
    appendVariable(bytes, static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    add(0, 0, std::move(bytes));
}

void MidiTrack::tempo(std::uint32_t tick, int beatsPerMinute) {
    Bytes bytes{0xFF, 0x51, 0x03};
    // The tempo is stored as microseconds per quarter note in three bytes. For example, 120 beats
    // per minute gives 500000, written as 07 A1 20.
    appendNumber(bytes, 60000000u / static_cast<std::uint32_t>(beatsPerMinute), 3);
    add(tick, 0, std::move(bytes));
}

void MidiTrack::timeSignature(std::uint32_t tick, int beatsPerBar) {
    // The denominator is stored as the power of two 2, meaning quarter notes, followed by 24 MIDI
    // clocks per metronome click and 8 thirty-second notes per quarter.
    add(tick, 0, {0xFF, 0x58, 0x04, data(beatsPerBar), 2, 24, 8});
}

void MidiTrack::program(std::uint32_t tick, int channel, int program) {
    add(tick, 0, {status(0xC0, channel), data(program)});
}

void MidiTrack::controller(std::uint32_t tick, int channel, int number, int value) {
    add(tick, 0, {status(0xB0, channel), data(number), data(value)});
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    // In MIDI a note-on with velocity 0 means note-off, so the velocity is raised to at least 1.
    // Note-offs rank 1 and note-ons rank 2, so when a key ends and restarts on the same tick, the
    // old note is switched off before the new one sounds.
    add(tick, 2, {status(0x90, channel), data(key), data(std::max(velocity, 1))});
    add(tick + length, 1, {status(0x80, channel), data(key), 64});
}

Bytes MidiTrack::encode() const {
    std::vector<const Event*> order;
    for (const auto& event : events_) {
        order.push_back(&event);
    }
    // Sorting pointers leaves events_ unchanged, which lets encode stay const.
    std::sort(order.begin(), order.end(), [](const Event* a, const Event* b) {
        return std::tie(a->tick, a->rank, a->sequence) < std::tie(b->tick, b->rank, b->sequence);
    });
    Bytes body;
    std::uint32_t last = 0;
    for (const Event* event : order) {
        // Delta times come from sorted absolute ticks, so they are never negative. The first delta
        // is measured from tick 0.
        appendVariable(body, event->tick - last);
        body.insert(body.end(), event->bytes.begin(), event->bytes.end());
        last = event->tick;
    }
    // The end-of-track meta event follows the last event with a delta of 0.
    appendVariable(body, 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    Bytes chunk{'M', 'T', 'r', 'k'};
    // The chunk length is four bytes, most significant first, and counts the body only.
    appendNumber(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

Bytes writeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter) {
    // Header length 6 and format 1 are followed by the track count and the ticks per quarter note,
    // each in two bytes.
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    appendNumber(file, static_cast<std::uint32_t>(tracks.size()), 2);
    appendNumber(file, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const auto& track : tracks) {
        const Bytes chunk = track.encode();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace midigen
