// PieceUse: which presets (bank, program) the MIDI pieces play, and on which keys.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

namespace sf2subset {

using Keys = std::array<bool, 128>;
// (bank, program) -> keys played; bank 128 is the percussion kit of MIDI channel 10.
using PresetUse = std::map<std::pair<int, int>, Keys>;

// Adds the presets and keys one Standard MIDI File plays to use; throws std::runtime_error for a
// file that is no MIDI file or ends inside an event.
void addPieceUse(const std::string& bytes, PresetUse& use);

}  // namespace sf2subset
