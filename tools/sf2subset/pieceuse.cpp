// Scans Standard MIDI Files for the program changes, bank selects and notes of every channel.
#include "tools/sf2subset/pieceuse.h"

#include <set>
#include <stdexcept>
#include <vector>

namespace sf2subset {

namespace {

constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;

// What one MIDI channel uses across all tracks of a file.
struct Channel {
    std::set<int> programs;
    std::set<int> banks;
    Keys keys{};
    // Set only by a note-on with non-zero velocity; a channel never played adds nothing to the
    // use.
    bool played = false;
};

class Reader {
public:
    Reader(const std::string& bytes, std::size_t at, std::size_t end)
        : bytes_(bytes), at_(at), end_(end) {}
    bool done() const { return at_ >= end_; }
    int byte() {
        if (at_ >= end_) {
            throw std::runtime_error("MIDI track ends inside an event");
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    // Seven bits per byte, with the high bit set on every byte but the last: 0x81 0x00 reads as
    // 128.
    std::uint32_t number() {  // a variable-length quantity
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int b = byte();
            value = (value << 7) | static_cast<std::uint32_t>(b & 0x7F);
            if ((b & 0x80) == 0) {
                return value;
            }
        }
        throw std::runtime_error("MIDI number longer than four bytes");
    }
    void skip(std::uint32_t n) {
        // Compared against the remaining length, so at_ + n cannot overflow.
        if (n > end_ - at_) {
            throw std::runtime_error("MIDI event runs past its track");
        }
        at_ += n;
    }

private:
    const std::string& bytes_;
    std::size_t at_, end_;
};

// Reads four big-endian bytes, as MIDI chunk headers store them; callers check that four bytes
// remain.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void scanTrack(Reader& track, std::vector<Channel>& channels) {
    // Running status: the last status byte carries over to events that start with a data byte.
    int status = 0;
    while (!track.done()) {
        track.number();  // delta time
        int first = track.byte();
        if (first == 0xFF) {
            // For a meta event, reads its type byte, then the length, and skips that many data
            // bytes.
            track.byte();
            track.skip(track.number());
            continue;
        }
        if (first == 0xF0 || first == 0xF7) {
            track.skip(track.number());
            continue;
        }
        if (first & 0x80) {
            status = first;
            first = track.byte();
        } else if (status == 0) {
            throw std::runtime_error("MIDI running status without a status");
        }
        Channel& channel = channels[static_cast<std::size_t>(status & 0x0F)];
        const int kind = status & 0xF0;
        // Program change and channel pressure carry one data byte; the other channel messages
        // carry two.
        const int second = (kind == 0xC0 || kind == 0xD0) ? 0 : track.byte();
        // A note-on with velocity 0 acts as a note-off, so it marks no key.
        if (kind == 0x90 && second > 0) {
            channel.keys[static_cast<std::size_t>(first & 0x7F)] = true;
            channel.played = true;
        } else if (kind == 0xC0) {
            channel.programs.insert(first & 0x7F);
        } else if (kind == 0xB0 && first == 0) {
            channel.banks.insert(second & 0x7F);
        }
    }
}

}  // namespace

void addPieceUse(const std::string& bytes, PresetUse& use) {
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) {
        throw std::runtime_error("not a Standard MIDI File");
    }
    std::vector<Channel> channels(16);
    // Skips the header chunk by its own length; chunks other than MTrk are skipped below too.
    std::size_t at = 8 + bigEndian(bytes, 4);
    while (at + 8 <= bytes.size()) {
        const std::size_t size = bigEndian(bytes, at + 4);
        // Subtracts rather than adds, so a huge size cannot wrap around.
        if (size > bytes.size() - at - 8) {
            throw std::runtime_error("MIDI chunk runs past the file");
        }
        if (bytes.compare(at, 4, "MTrk") == 0) {
            Reader track(bytes, at + 8, at + 8 + size);
            scanTrack(track, channels);
        }
        at += 8 + size;
    }
    // Every program a channel is switched to may sound with every key it plays: a superset that
    // needs no timing. A channel never switched plays program 0.
    for (std::size_t c = 0; c < channels.size(); ++c) {
        Channel& channel = channels[c];
        if (!channel.played) {
            continue;
        }
        if (channel.programs.empty()) {
            channel.programs.insert(0);
        }
        // Channel 10's presets are always looked up in bank 128, whatever bank selects the channel
        // saw.
        if (c == kDrumChannel) {
            channel.banks = {kDrumBank};
        } else if (channel.banks.empty()) {
            channel.banks.insert(0);
        }
        for (int bank : channel.banks) {
            for (int program : channel.programs) {
                // Creates the entry with no keys if it is new, then ORs this channel's keys into
                // it. For example, programs {0, 4} with keys 60 and 64 mark both keys under {0,0}
                // and {0,4}, merged with what earlier files added.
                Keys& keys = use[{bank, program}];
                for (std::size_t k = 0; k < keys.size(); ++k) {
                    keys[k] = keys[k] || channel.keys[k];
                }
            }
        }
    }
}

}  // namespace sf2subset
