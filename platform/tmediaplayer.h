// TMediaPlayer: the game's music player, playing MIDI files through the sound thread.
#pragma once

#include <QMetaObject>
#include <functional>
#include <optional>
#include <string>

#include "platform/mediaplayer.h"

namespace plendor {

class AudioService;
enum class SoundFault;

// The game's `midi`: Standard MIDI Files played by the sound module's synthesiser on the sound
// thread, always with the same General MIDI soundfont so the pieces sound alike on every machine.
// Every operation returns at once: the sound thread reports a piece's end and its failures later,
// and the next play() after a failure returns that failure's text, in the language of that moment.
class TMediaPlayer final : public MediaPlayer {
public:
    // german tells the language of the error texts at the moment they are returned.
    TMediaPlayer(AudioService& sound, std::function<bool()> german);
    ~TMediaPlayer() override;
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    const std::string& fileName() const { return fileName_; }
    void setFileName(const std::string& fileName) override { fileName_ = fileName; }
    // Checks the file; the synthesiser loads at the first play, on the sound thread.
    MediaError open() override;
    MediaError play() override;
    void stop() override;
    void close() override;
    // Playing as far as the game has asked: from a play until the piece's end is reported, a
    // stop, a close or a failure.
    bool playing() const override { return playing_; }
    // A failure of the sound thread waits for the next play.
    bool failed() const { return failure_.has_value(); }

private:
    AudioService& sound_;
    std::function<bool()> german_;
    std::string fileName_;
    bool opened_ = false;
    bool playing_ = false;
    // Reported by the sound thread; the next play returns its text.
    struct Failure {
        SoundFault fault;
        std::string fileName;
        std::string detail;
    };
    std::optional<Failure> failure_;
    QMetaObject::Connection ended_, failed_;
};

}  // namespace plendor
