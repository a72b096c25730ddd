// MediaPlayer: the operations the game asks of its music player, and the check of a MIDI file.
#pragma once

#include <optional>
#include <string>

namespace plendor {

// An error text for the player, or nothing when the operation succeeded.
using MediaError = std::optional<std::string>;

// One open piece at a time. The music logic talks only to this, so tests can put a fake under it.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    // The file that the next open opens.
    virtual void setFileName(const std::string& fileName) = 0;
    // Closes the piece that is open, then opens the file.
    virtual MediaError open() = 0;
    // Starts from the current position; a piece that has ended starts again from its beginning.
    virtual MediaError play() = 0;
    // Stops playing; the piece stays open and play goes on from here.
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual bool playing() const = 0;
};

// Checks that a file is a complete Standard MIDI File (header and every announced track chunk),
// so a damaged file is refused with a clear text instead of being handed to the synthesiser.
MediaError checkMidiFile(const std::string& fileName, bool german = false);

}  // namespace plendor
