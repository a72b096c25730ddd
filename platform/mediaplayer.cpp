// TMediaPlayer: MIDI music on SDL2_mixer, and the structural check of a Standard MIDI File.
#include "platform/mediaplayer.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/audiodevice.h"

namespace plendor {

namespace {

std::string baseName(const std::string& fileName) {
    return std::filesystem::path(fileName).filename().string();
}

// Reads a big-endian number of `size` bytes; false when the file ends first.
bool readNumber(std::istream& in, int size, std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < size; ++i) {
        const int byte = in.get();
        if (byte == std::char_traits<char>::eof()) {
            return false;
        }
        value = (value << 8) | static_cast<std::uint32_t>(byte);
    }
    return true;
}

bool readTag(std::istream& in, std::string& tag) {
    tag.assign(4, '\0');
    return static_cast<bool>(in.read(tag.data(), 4));
}

}  // namespace

MediaError checkMidiFile(const std::string& fileName) {
    std::error_code error;
    const auto size = std::filesystem::file_size(fileName, error);
    std::ifstream in(fileName, std::ios::binary);
    if (error || !in) {
        return "The music file " + baseName(fileName) + " cannot be read.";
    }
    const MediaError damaged =
        "The music file " + baseName(fileName) + " is damaged or is not a Standard MIDI File.";
    std::string tag;
    std::uint32_t length = 0, format = 0, tracks = 0, division = 0;
    if (!readTag(in, tag) || tag != "MThd" || !readNumber(in, 4, length) || length < 6 ||
        !readNumber(in, 2, format) || !readNumber(in, 2, tracks) || !readNumber(in, 2, division) ||
        format > 2 || tracks == 0 || division == 0) {
        return damaged;
    }
    // Walk the chunks: every announced track must be there and end inside the file.
    std::uint64_t position = 8 + std::uint64_t{length};
    std::uint32_t found = 0;
    while (found < tracks) {
        in.seekg(static_cast<std::streamoff>(position));
        if (!readTag(in, tag) || !readNumber(in, 4, length) || position + 8 + length > size) {
            return damaged;
        }
        found += tag == "MTrk" ? 1 : 0;
        position += 8 + std::uint64_t{length};
    }
    return std::nullopt;
}

TMediaPlayer::TMediaPlayer(std::string soundFont) : soundFont_(std::move(soundFont)) {}

TMediaPlayer::~TMediaPlayer() {
    close();
}

MediaError TMediaPlayer::open() {
    close();
    if (fileName_.empty()) {
        return "No music file is chosen.";
    }
    if (!AudioDevice::instance().isOpen()) {
        return "There is no audio output device, so the music cannot be played.";
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(soundFont_, error)) {
        return "The MIDI soundfont " + soundFont_ + " is missing, so the music cannot be played.";
    }
    if (auto damaged = checkMidiFile(fileName_)) {
        return damaged;
    }
    return load();
}

MediaError TMediaPlayer::load() {
    Mix_SetSoundFonts(soundFont_.c_str());
    music_ = Mix_LoadMUS(fileName_.c_str());
    if (music_ == nullptr) {
        return "The music file " + baseName(fileName_) + " cannot be opened: " + Mix_GetError();
    }
    started_ = false;
    return std::nullopt;
}

MediaError TMediaPlayer::play() {
    if (music_ == nullptr) {
        return "No music file is open.";
    }
    if (started_ && Mix_PlayingMusic()) {
        if (Mix_PausedMusic()) {
            Mix_ResumeMusic();
        }
        return std::nullopt;
    }
    if (started_) {
        // The piece has ended: start it afresh from its beginning.
        Mix_FreeMusic(music_);
        music_ = nullptr;
        if (auto failed = load()) {
            return failed;
        }
    }
    if (Mix_PlayMusic(music_, 0) != 0) {
        return "The music file " + baseName(fileName_) + " cannot be played: " + Mix_GetError();
    }
    started_ = true;
    return std::nullopt;
}

void TMediaPlayer::stop() {
    if (playing()) {
        Mix_PauseMusic();
    }
}

void TMediaPlayer::close() {
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);  // halts it first when it is the piece that sounds
        music_ = nullptr;
    }
    started_ = false;
}

bool TMediaPlayer::playing() const {
    return music_ != nullptr && started_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

}  // namespace plendor
