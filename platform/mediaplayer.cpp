// The structural check of a Standard MIDI File.
#include "platform/mediaplayer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/soundtexts.h"

namespace plendor {

namespace {

std::string baseName(const std::string& fileName) {
    return std::filesystem::path(fileName).filename().string();
}

// A cursor over the bytes of a MIDI file; every read fails once it would pass `end`.
class MidiReader {
public:
    MidiReader(const std::string& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes), position_(begin), end_(end) {}

    bool atEnd() const { return position_ >= end_; }
    std::size_t position() const { return position_; }

    bool number(int size, std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < size; ++i) {
            if (atEnd()) {
                return false;
            }
            value = (value << 8) | static_cast<std::uint8_t>(bytes_[position_++]);
        }
        return true;
    }

    // A variable-length quantity: at most four bytes of seven bits each.
    bool variable(std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4 && !atEnd(); ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_[position_++]);
            value = (value << 7) | (byte & 0x7Fu);
            if ((byte & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }

    bool skip(std::uint32_t count) {
        if (count > end_ - position_) {
            return false;
        }
        position_ += count;
        return true;
    }

    bool tag(const char* expected) {
        if (end_ - position_ < 4 || bytes_.compare(position_, 4, expected) != 0) {
            return false;
        }
        position_ += 4;
        return true;
    }

private:
    const std::string& bytes_;
    std::size_t position_;
    std::size_t end_;
};

// Walks the events of one track chunk; counts its note-ons. False on any malformed event.
bool checkTrack(MidiReader track, int& notes) {
    std::uint32_t running = 0, delta = 0, length = 0, value = 0;
    while (!track.atEnd()) {
        if (!track.variable(delta) || !track.number(1, value)) {
            return false;
        }
        if (value == 0xFF) {  // meta event: type, length, data
            if (!track.number(1, value) || !track.variable(length) || !track.skip(length)) {
                return false;
            }
            continue;
        }
        if (value == 0xF0 || value == 0xF7) {  // system exclusive: length, data
            if (!track.variable(length) || !track.skip(length)) {
                return false;
            }
            continue;
        }
        std::uint32_t status = value;
        std::uint32_t data[2] = {0, 0};
        int have = 0;
        if (value < 0x80) {  // running status: this byte is already the first data byte
            status = running;
            data[have++] = value;
        }
        if (status < 0x80 || status >= 0xF0) {
            return false;
        }
        running = status;
        const int needed = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        for (; have < needed; ++have) {
            if (!track.number(1, data[have]) || data[have] >= 0x80) {
                return false;
            }
        }
        notes += (status & 0xF0) == 0x90 && data[1] > 0 ? 1 : 0;
    }
    return true;
}

}  // namespace

MediaError checkMidiFile(const std::string& fileName, bool german) {
    // Music files are small; anything this big is not one of them.
    constexpr std::uintmax_t kLargest = 16 * 1024 * 1024;
    std::error_code error;
    const auto size = std::filesystem::file_size(fileName, error);
    std::ifstream in(fileName, std::ios::binary);
    if (error || !in || size > kLargest) {
        return pickText(german, "Die Musikdatei ", "The music file ") + baseName(fileName) +
               pickText(german, " kann nicht gelesen werden.", " cannot be read.");
    }
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));

    const MediaError damaged = pickText(german, "Die Musikdatei ", "The music file ") +
                               baseName(fileName) +
                               pickText(german, " ist beschädigt oder keine Standard-MIDI-Datei.",
                                        " is damaged or is not a Standard MIDI File.");
    MidiReader file(bytes, 0, bytes.size());
    std::uint32_t length = 0, format = 0, tracks = 0, division = 0;
    if (!in || !file.tag("MThd") || !file.number(4, length) || length < 6 ||
        !file.number(2, format) || !file.number(2, tracks) || !file.number(2, division) ||
        !file.skip(length - 6) || format > 2 || tracks == 0 || division == 0) {
        return damaged;
    }
    // Every announced track must be there, end inside the file and hold only sound events;
    // chunks of other kinds are skipped.
    int notes = 0;
    for (std::uint32_t found = 0; found < tracks;) {
        const bool isTrack = file.tag("MTrk");
        if ((!isTrack && !file.skip(4)) || !file.number(4, length)) {
            return damaged;
        }
        const std::size_t begin = file.position();
        if (!file.skip(length) || (isTrack && !checkTrack({bytes, begin, begin + length}, notes))) {
            return damaged;
        }
        found += isTrack ? 1 : 0;
    }
    if (notes == 0) {
        return pickText(german, "Die Musikdatei ", "The music file ") + baseName(fileName) +
               pickText(german, " enthält keine Noten.", " holds no notes.");
    }
    return std::nullopt;
}

}  // namespace plendor
