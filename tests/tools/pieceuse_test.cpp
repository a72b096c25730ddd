// addPieceUse: the presets and keys a MIDI file plays, from its program changes, bank selects,
// drum channel and running status; damaged files are refused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/sf2subset/pieceuse.h"

namespace sf2subset {
namespace {

using namespace std::string_literals;

// A format-0 file with one track of the given events.
std::string midi(const std::string& events) {
    const std::string track = events + std::string("\0\xFF\x2F\0", 4);
    std::string file("MThd\0\0\0\6\0\0\0\1\1\xE0MTrk", 18);
    for (int shift : {24, 16, 8, 0}) {
        file.push_back(static_cast<char>((track.size() >> shift) & 0xFF));
    }
    return file + track;
}

std::vector<int> played(const Keys& keys) {
    std::vector<int> result;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k]) {
            result.push_back(static_cast<int>(k));
        }
    }
    return result;
}

TEST(PieceUseTest, ProgramsBanksAndKeysOfEachChannel) {
    PresetUse use;
    addPieceUse(midi((
                    // channel 0: program 4, note 60, then running status note 64, a note-on of
                    // velocity 0 (an off) on 70
                    "\0\xC0\x04"s
                    "\0\x90\x3C\x40"s
                    "\0\x40\x40"s
                    "\0\x46\x00"s
                    // channel 1: bank 8, program 11, note 72; a text meta event; a sysex
                    "\0\xB1\x00\x08"s
                    "\0\xC1\x0B"s
                    "\0\x91\x48\x40"s
                    "\0\xFF\x01\x02hi"s
                    "\0\xF0\x02\x01\xF7"s
                    // channel 2: no program change, note 50; channel 9: drums 37 and 81, a
                    // program change that plays nothing on channel 3
                    "\0\x92\x32\x40"s
                    "\0\x99\x25\x40"s
                    "\0\x99\x51\x40"s
                    "\0\xC3\x05"s)),
                use);
    ASSERT_EQ(use.size(), 4u);
    EXPECT_EQ(played(use.at({0, 4})), (std::vector<int>{60, 64}));
    EXPECT_EQ(played(use.at({8, 11})), (std::vector<int>{72}));
    EXPECT_EQ(played(use.at({0, 0})), (std::vector<int>{50}));
    EXPECT_EQ(played(use.at({128, 0})), (std::vector<int>{37, 81}));
}

TEST(PieceUseTest, DamagedFilesAreRefused) {
    const std::pair<const char*, std::string> cases[] = {
        {"no MIDI file", "RIFF0000WAVEfmt "},
        {"running status without a status", midi("\0\x3C\x40"s)},
        {"note cut off", midi("\0\x90\x3C"s).substr(0, 25)},
        {"meta event longer than its track", midi("\0\xFF\x01\x7Fhi"s)},
    };
    for (const auto& [what, bytes] : cases) {
        PresetUse use;
        EXPECT_THROW(addPieceUse(bytes, use), std::runtime_error) << what;
    }
}

}  // namespace
}  // namespace sf2subset
