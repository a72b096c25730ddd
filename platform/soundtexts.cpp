// Texts of the music's failures for the player, in German and English.
#include "platform/soundtexts.h"

#include <filesystem>

namespace plendor {

namespace {

// The music is treated as off after these failures; the music button tries again.
std::string offNow(bool german) {
    // The leading space lets this sentence follow the fault's own sentence directly; only the
    // three faults handled inside the switch append it.
    return pickText(german,
                    " Die Musik ist jetzt aus; in den Einstellungen kannst Du sie wieder "
                    "einschalten.",
                    " The music is off now; switch it on in the options to try again.");
}

}  // namespace

// NoModule and NoSoundFont put detail in the middle of their sentence, and NoDevice leaves detail
// out. BadPiece, and any value not named in the switch, falls through to the closing sentence,
// which names the file, appends detail and adds no offNow text.
std::string soundFaultText(SoundFault fault, const std::string& fileName, const std::string& detail,
                           bool german) {
    // Only the last path component is shown: "music/intro.mid" gives "intro.mid". It is used only
    // by the closing text.
    const std::string name = std::filesystem::path(fileName).filename().string();
    switch (fault) {
        case SoundFault::NoModule:
            return pickText(german, "Das Tonmodul des Spiels fehlt (",
                            "The game's sound module is missing (") +
                   detail +
                   pickText(german, "), darum kann keine Musik spielen.",
                            "), so the music cannot be played.") +
                   offNow(german);
        case SoundFault::NoDevice:
            return pickText(
                       german,
                       "Es gibt kein Gerät für die Tonausgabe, darum kann keine Musik spielen.",
                       "There is no audio output device, so the music cannot be played.") +
                   offNow(german);
        case SoundFault::NoSoundFont:
            return pickText(german, "Die MIDI-Klangdatei ", "The MIDI soundfont ") + detail +
                   pickText(german, " fehlt, darum kann keine Musik spielen.",
                            " is missing, so the music cannot be played.") +
                   offNow(german);
        // The break, not a return, sends this case to the shared text after the switch.
        case SoundFault::BadPiece:
            break;
    }
    return pickText(german, "Die Musikdatei ", "The music file ") + name +
           pickText(german, " kann nicht gespielt werden: ", " cannot be played: ") + detail;
}

}  // namespace plendor
