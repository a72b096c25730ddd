// MediaPlayer: the operations the game asks of its music player; TMediaPlayer plays MIDI files.
#pragma once

#include <optional>
#include <string>

typedef struct _Mix_Music Mix_Music;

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

// The game's `midi`: Standard MIDI Files through SDL2_mixer's FluidSynth on the shared audio
// device, always with the same General MIDI soundfont so the pieces sound alike on every machine.
class TMediaPlayer final : public MediaPlayer {
public:
    static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    explicit TMediaPlayer(std::string soundFont = kSoundFont);
    ~TMediaPlayer() override;
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    const std::string& fileName() const { return fileName_; }
    void setFileName(const std::string& fileName) override { fileName_ = fileName; }
    MediaError open() override;
    MediaError play() override;
    void stop() override;
    void close() override;
    bool playing() const override;

private:
    MediaError load();

    std::string soundFont_;
    std::string fileName_;
    Mix_Music* music_ = nullptr;
    bool opened_ = false;  // open() found the file playable; it is loaded at the first play
    // Once a piece has been started, the mixer's music stream is ours; FluidSynth cannot seek, so
    // a piece that has ended is loaded again before it is replayed.
    bool started_ = false;
};

// Checks that a file is a complete Standard MIDI File (header and every announced track chunk),
// so a damaged file is refused with a clear text instead of being handed to the synthesiser.
MediaError checkMidiFile(const std::string& fileName);

}  // namespace plendor
