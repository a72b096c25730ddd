// TMediaPlayer: the game's music player, playing MIDI files through the sound thread.
#include "platform/tmediaplayer.h"

#include <utility>

#include "platform/audioservice.h"
#include "platform/soundtexts.h"

namespace plendor {

TMediaPlayer::TMediaPlayer(AudioService& sound, std::function<bool()> german)
    : sound_(sound), german_(std::move(german)) {
    // Both handlers only update state that play() and playing() read later; either report ends
    // playing.
    ended_ =
        QObject::connect(&sound_, &AudioService::pieceEnded, &sound_, [this] { playing_ = false; });
    failed_ = QObject::connect(&sound_, &AudioService::musicFailed, &sound_,
                               [this](SoundFault fault, const QString& detail) {
                                   playing_ = false;
                                   // The file name is taken when the failure arrives, so a later
                                   // setFileName does not change the text.
                                   failure_ = Failure{fault, fileName_, detail.toStdString()};
                               });
}

// Disconnecting first keeps the handlers from touching this object once it is destroyed.
TMediaPlayer::~TMediaPlayer() {
    QObject::disconnect(ended_);
    QObject::disconnect(failed_);
    close();
}

MediaError TMediaPlayer::open() {
    // Any earlier piece is closed and a pending failure dropped, so an old failure is not reported
    // for the new file.
    close();
    failure_.reset();
    if (fileName_.empty()) {
        return pickText(german_(), "Es ist keine Musikdatei gewählt.", "No music file is chosen.");
    }
    if (auto damaged = checkMidiFile(fileName_, german_())) {
        return damaged;
    }
    opened_ = true;
    return std::nullopt;
}

MediaError TMediaPlayer::play() {
    if (failure_) {
        // std::exchange clears the failure, so it is returned once; opened_ stays true, and the
        // next play starts the piece again.
        const Failure failure = *std::exchange(failure_, std::nullopt);
        return soundFaultText(failure.fault, failure.fileName, failure.detail, german_());
    }
    if (!opened_) {
        return pickText(german_(), "Es ist keine Musikdatei geöffnet.", "No music file is open.");
    }
    // A repeated play while playing does nothing.
    if (!playing_) {
        sound_.playPiece(fileName_);
        playing_ = true;
    }
    return std::nullopt;
}

void TMediaPlayer::stop() {
    if (playing_) {
        sound_.pausePiece();
        playing_ = false;
    }
}

void TMediaPlayer::close() {
    if (opened_) {
        sound_.closePiece();
    }
    // Both flags are cleared even when nothing was open.
    opened_ = playing_ = false;
}

}  // namespace plendor
