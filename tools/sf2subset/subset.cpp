// Cuts a soundfont down to what the pieces play: presets, their zones, instruments and samples.
#include "tools/sf2subset/subset.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace sf2subset {

namespace {

// Bank of the percussion kits; a kit the font lacks falls back to program 0 of this bank.
constexpr int kDrumBank = 128;
// Zero points after each sample, which the format asks for so that interpolation can read on.
constexpr std::size_t kSamplePadding = 46;
// Bit of Sample::type that makes makeSubset throw for any kept sample that has it.
constexpr std::uint16_t kRomSample = 0x8000;
// Any other type value (a stereo half or a linked sample) has its link followed and remapped.
constexpr std::uint16_t kMonoSample = 1;

// Key-by-key OR: a key played in either set stays played. A fresh entry made by std::map's
// operator[] is value-initialised, so the first merge into it just copies from.
void merge(Keys& into, const Keys& from) {
    for (std::size_t k = 0; k < into.size(); ++k) {
        into[k] = into[k] || from[k];
    }
}

// Linear search; with duplicate bank and program, the first preset wins. Returns its index in
// font.presets, or -1.
int findPreset(const SoundFont& font, int bank, int program) {
    const auto it = std::find_if(font.presets.begin(), font.presets.end(), [&](const Preset& p) {
        return p.bank == bank && p.program == program;
    });
    return it == font.presets.end() ? -1 : static_cast<int>(it - font.presets.begin());
}

// The zones that sound for keys: the global zone (first, pointing nowhere) and those that point
// somewhere and whose key range holds a played key. used(target, keys) notes what a kept zone
// points to.
template <class Used>
std::vector<Zone> keptZones(const std::vector<Zone>& zones, std::uint16_t pointer, const Keys& keys,
                            Used used) {
    // Only zone 0 may be global; a pointerless zone anywhere else is dropped. Example: zones
    // [global, A on keys 0-59, B on keys 60-127] with only key 64 played keep global and B, and
    // used gets B's target.
    std::vector<Zone> kept;
    for (std::size_t z = 0; z < zones.size(); ++z) {
        const int target = zones[z].target(pointer);
        if (target < 0 && z == 0) {
            kept.push_back(zones[z]);
        } else if (target >= 0 && zones[z].covers(keys)) {
            // Called once per kept zone, so the same target can be reported several times; callers
            // must tolerate repeats.
            used(target);
            kept.push_back(zones[z]);
        }
    }
    return kept;
}

// Points every zone's last generator at its item's new index.
void remap(std::vector<Zone>& zones, std::uint16_t pointer, const std::map<int, int>& index) {
    for (Zone& zone : zones) {
        const int target = zone.target(pointer);
        if (target >= 0) {
            // Assumes the pointer is the zone's last generator, as Zone::target describes. Every
            // target here was reported through used before, so index.at finds it.
            zone.generators.back().amount = static_cast<std::uint16_t>(index.at(target));
        }
    }
}

}  // namespace

SoundFont makeSubset(const SoundFont& font, const PresetUse& use,
                     std::vector<std::string>& missing) {
    // Keyed by index in font.presets, so two uses that resolve to one preset (directly or by
    // fallback) share one merged key set, and out.presets keep the font's order.
    std::map<int, Keys> presetKeys;
    for (const auto& [preset, keys] : use) {
        int found = findPreset(font, preset.first, preset.second);
        if (found < 0) {
            // Example: bank 128 program 25 falls back to bank 128 program 0; bank 5 program 30
            // falls back to bank 0 program 30.
            found = preset.first == kDrumBank ? findPreset(font, kDrumBank, 0)
                                              : findPreset(font, 0, preset.second);
        }
        if (found < 0) {
            // One entry for each use still unresolved after the fallback.
            missing.push_back("bank " + std::to_string(preset.first) + " program " +
                              std::to_string(preset.second));
            continue;
        }
        merge(presetKeys[found], keys);
    }

    SoundFont out;
    out.info = font.info;
    std::map<int, Keys> instrumentKeys;
    for (const auto& [index, presetKeySet] : presetKeys) {
        // A named reference: lambdas cannot capture structured bindings under every compiler.
        const Keys& keys = presetKeySet;
        // The preset's whole played key set goes down to each instrument it keeps, not only the
        // keys inside that zone's range.
        Preset preset = font.presets[static_cast<std::size_t>(index)];
        preset.zones = keptZones(preset.zones, kGenInstrument, keys, [&](int instrument) {
            // keptZones passes only targets of 0 or more, so only the upper bound needs a check.
            if (instrument >= static_cast<int>(font.instruments.size())) {
                throw std::runtime_error("a preset zone points to no instrument");
            }
            merge(instrumentKeys[instrument], keys);
        });
        out.presets.push_back(std::move(preset));
    }

    // Old instrument index to new one; new indexes follow ascending old ones because the map
    // iterates in key order.
    std::map<int, int> instrumentIndex;
    std::set<int> samples;
    for (const auto& [index, instrumentKeySet] : instrumentKeys) {
        const Keys& keys = instrumentKeySet;
        Instrument instrument = font.instruments[static_cast<std::size_t>(index)];
        instrument.zones = keptZones(instrument.zones, kGenSampleId, keys, [&](int sample) {
            if (sample >= static_cast<int>(font.samples.size())) {
                throw std::runtime_error("an instrument zone points to no sample");
            }
            samples.insert(sample);
        });
        instrumentIndex[index] = static_cast<int>(out.instruments.size());
        out.instruments.push_back(std::move(instrument));
    }
    // A stereo half brings its partner.
    for (int s : std::set<int>(samples)) {
        const Sample& sample = font.samples[static_cast<std::size_t>(s)];
        if (sample.type & kRomSample) {
            throw std::runtime_error("ROM samples are not supported");
        }
        if (sample.type != kMonoSample && sample.link < font.samples.size()) {
            samples.insert(sample.link);
        }
    }

    std::map<int, int> sampleIndex;
    // Samples are copied in ascending old index, each followed by kSamplePadding zeros. Relies on
    // start ≤ end ≤ font.data.size().
    for (int s : samples) {
        sampleIndex[s] = static_cast<int>(out.samples.size());
        Sample sample = font.samples[static_cast<std::size_t>(s)];
        const auto start = static_cast<std::uint32_t>(out.data.size());
        out.data.insert(out.data.end(), font.data.begin() + sample.start,
                        font.data.begin() + sample.end);
        out.data.insert(out.data.end(), kSamplePadding, 0);
        // Loop points and end keep their distance from start. Example: start 1000, end 1500, loop
        // 1100-1400, copied when out.data is empty, becomes start 0, end 500, loop 100-400; the
        // next sample begins at 546.
        sample.loopStart = sample.loopStart - sample.start + start;
        sample.loopEnd = sample.loopEnd - sample.start + start;
        sample.end = sample.end - sample.start + start;
        sample.start = start;
        out.samples.push_back(sample);
    }
    for (Sample& sample : out.samples) {
        // Runs after every sample has its new index, so a partner kept later in the loop above is
        // still found.
        const auto partner = sampleIndex.find(sample.link);
        if (sample.type != kMonoSample && partner != sampleIndex.end()) {
            sample.link = static_cast<std::uint16_t>(partner->second);
        }
    }
    // Remapping waits until all instruments and samples have their new indexes.
    for (Preset& preset : out.presets) {
        remap(preset.zones, kGenInstrument, instrumentIndex);
    }
    for (Instrument& instrument : out.instruments) {
        remap(instrument.zones, kGenSampleId, sampleIndex);
    }
    return out;
}

}  // namespace sf2subset
