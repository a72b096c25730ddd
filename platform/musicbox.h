// MusicBox: the background music of the game: finding the pieces, keeping one going, the toggle.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/mediaplayer.h"

namespace plendor {

// The pieces are the "*.mid" files beside the program, in name order. The current piece repeats
// while the music is on; turning the music off and on again moves to the next piece.
class MusicBox {
public:
    explicit MusicBox(MediaPlayer& player) : player_(player) {}

    // `MusicOn` as read from the settings (before discover) and written back at close.
    bool musicOn() const { return musicOn_; }
    void setMusicOn(bool on) { musicOn_ = on; }

    // Looks for the pieces in programDir and opens the first without playing it. When that
    // fails, the error text comes back for a message box and the game has no music.
    MediaError discover(const std::filesystem::path& programDir);

    // `MusicFound`: a piece was found and opened at start; it never changes afterwards.
    bool musicFound() const { return musicFound_; }

    // The timer's part: starts the piece, and starts it again after it has ended. A piece that
    // cannot be played turns the music off and its error text comes back once.
    MediaError timerTick();

    // The music button: off when on; on with the next piece (wrapping round) when off. A piece
    // that cannot be opened leaves the music off until the next toggle; its error text comes back.
    MediaError toggle();

    // The current piece's file name without its folder, extension included.
    std::string currentFileName() const;

private:
    void scan();
    MediaError failed(MediaError error);

    MediaPlayer& player_;
    std::filesystem::path programDir_;
    std::vector<std::string> files_;
    std::size_t current_ = 0;
    bool musicOn_ = true;
    bool musicFound_ = false;
};

}  // namespace plendor
