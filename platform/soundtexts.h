// Texts of the music's failures for the player, in German and English.
#pragma once

#include <string>

#include "platform/audioservice.h"

namespace plendor {

// The German text when german is true, else the English one.
inline std::string pickText(bool german, const char* germanText, const char* englishText) {
    return german ? germanText : englishText;
}

// Why the music cannot be played; fileName is the piece asked for, detail the system's text.
std::string soundFaultText(SoundFault fault, const std::string& fileName, const std::string& detail,
                           bool german);

}  // namespace plendor
