// Subset: a soundfont cut down to the presets, zones and samples that given pieces play.
#pragma once

#include <string>
#include <vector>

#include "tools/sf2subset/pieceuse.h"
#include "tools/sf2subset/soundfont.h"

namespace sf2subset {

// The presets of use with only the zones that the keys played reach, their instruments likewise,
// and the samples those zones play (stereo partners included). A preset missing from the font is
// replaced as a synthesiser does: a kit by kit 0 of bank 128, a melodic one by bank 0; what is
// still missing is named in missing. Throws std::runtime_error for a font that points nowhere.
SoundFont makeSubset(const SoundFont& font, const PresetUse& use,
                     std::vector<std::string>& missing);

}  // namespace sf2subset
