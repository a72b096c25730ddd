// SoundFont: the parts of an SF2 file (RIFF "sfbk") that a subset keeps, read and written whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sf2subset {

// Generators that point into the next level down, and the key range that selects a zone.
constexpr std::uint16_t kGenKeyRange = 43;
constexpr std::uint16_t kGenInstrument = 41;
constexpr std::uint16_t kGenSampleId = 53;

struct Generator {
    std::uint16_t oper = 0;
    std::uint16_t amount = 0;
};

using Modulator = std::array<char, 10>;  // copied as it is; it points nowhere
using Name = std::array<char, 20>;

struct Zone {
    std::vector<Generator> generators;
    std::vector<Modulator> modulators;
    // The generator that ends the zone and points to an instrument (in a preset) or a sample (in
    // an instrument); -1 for a global zone.
    int target(std::uint16_t pointer) const;
    // Whether a key in keys falls into the zone's key range (every key without a range).
    bool covers(const std::array<bool, 128>& keys) const;
};

struct Preset {
    Name name{};
    std::uint16_t program = 0;
    std::uint16_t bank = 0;
    std::array<char, 12> tail{};  // library, genre, morphology: unused, kept
    std::vector<Zone> zones;
};

struct Instrument {
    Name name{};
    std::vector<Zone> zones;
};

struct Sample {
    Name name{};
    std::uint32_t start = 0, end = 0, loopStart = 0, loopEnd = 0, rate = 0;
    std::uint8_t pitch = 0;
    std::int8_t correction = 0;
    std::uint16_t link = 0, type = 0;
};

struct SoundFont {
    std::string info;                // the INFO list's chunks, copied as they are
    std::vector<std::int16_t> data;  // the 16-bit sample points of the "smpl" chunk
    std::vector<Preset> presets;     // without the terminal records
    std::vector<Instrument> instruments;
    std::vector<Sample> samples;
};

// Reads an SF2 file; throws std::runtime_error with a text naming the fault.
SoundFont readSoundFont(const std::string& bytes);
std::string writeSoundFont(const SoundFont& font);

}  // namespace sf2subset
