// Test helpers: walks a compressed block item by item and checks it against the writer's rules.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/blockcodec.h"

namespace plendor::test {

using Bytes = std::vector<std::uint8_t>;

// A damaged input and the part of the error message that must name its fault.
struct BadInput {
    const char* name;
    Bytes bytes;
    const char* error;
};

inline std::string NameOf(const ::testing::TestParamInfo<BadInput>& info) {
    return info.param.name;
}

// Expects read() to refuse its input with an ItemFormatError whose message contains error.
template <typename Read>
void ExpectFormatError(Read read, const char* error) {
    try {
        read();
        ADD_FAILURE() << "damaged input accepted";
    } catch (const ItemFormatError& refused) {
        EXPECT_THAT(refused.what(), ::testing::HasSubstr(error));
    }
}

inline std::size_t equalBytesAt(std::span<const std::uint8_t> piece, std::size_t pos) {
    std::size_t length = 0;
    while (pos + length < piece.size() && piece[pos + length] == piece[pos]) {
        ++length;
    }
    return length;
}

// True when the three bytes at pos also start somewhere within the copy window before it.
inline bool hasEarlierRepeat(std::span<const std::uint8_t> piece, std::size_t pos) {
    if (piece.size() - pos < 3) {
        return false;
    }
    const std::size_t first = pos > kMaxCopyOffset ? pos - kMaxCopyOffset : 0;
    for (std::size_t cand = first; cand < pos; ++cand) {
        if (piece[cand] == piece[pos] && piece[cand + 1] == piece[pos + 1] &&
            piece[cand + 2] == piece[pos + 2]) {
            return true;
        }
    }
    return false;
}

// Checks that block is how the writer must write piece: a run item for 16..4095 equal bytes, a
// copy item where an earlier repeat exists, a literal only where neither applies, no control word
// without items after it, and a stored block only when compressing did not pay.
inline void ExpectWriterRules(std::span<const std::uint8_t> piece, const Bytes& block) {
    ASSERT_FALSE(block.empty());
    if (block[0] == kStoredBlock) {
        EXPECT_EQ(block.size(), piece.size() + 1);
        return;
    }
    ASSERT_EQ(block[0], kCompressedBlock);
    EXPECT_LE(block.size(), piece.size() + 1) << "compressed block longer than stored";
    std::size_t in = 1;
    std::size_t out = 0;
    while (in < block.size()) {
        ASSERT_LT(in + 2, block.size()) << "control word without items at byte " << in;
        unsigned control = block[in] << 8 | block[in + 1];
        in += 2;
        for (int item = 0; item < 16 && in < block.size(); ++item, control <<= 1) {
            const std::size_t run = std::min(equalBytesAt(piece, out), kMaxWrittenRunLength);
            if ((control & 0x8000) == 0) {
                EXPECT_LT(run, kMinRunLength) << "literal where a run starts, byte " << out;
                EXPECT_FALSE(hasEarlierRepeat(piece, out)) << "literal for a repeat, byte " << out;
                ++in;
                ++out;
                continue;
            }
            const std::size_t offset = block[in] << 4 | block[in + 1] >> 4;
            if (offset == 0) {
                const std::size_t length = (block[in + 1] << 8 | block[in + 2]) + kMinRunLength;
                EXPECT_EQ(length, run) << "run item of the wrong length at byte " << out;
                in += 4;
                out += length;
            } else {
                EXPECT_LT(run, kMinRunLength) << "copy where a run starts, byte " << out;
                EXPECT_LE(offset, out);
                in += 2;
                out += (block[in - 1] & 15) + kMinCopyLength;
            }
        }
    }
    EXPECT_EQ(out, piece.size());
}

// Walks the chunks of a stored compressed item (flags 0x0D or 0x09) whose payload is payload:
// each chunk holds one block that follows the writer's rules and expands to the next piece of at
// most kMaxPieceSize bytes. Returns the number of chunks.
inline std::size_t ExpectChunksFollowWriterRules(std::span<const std::uint8_t> stored,
                                                 std::span<const std::uint8_t> payload) {
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::size_t>(stored[at] | stored[at + 1] << 8 | stored[at + 2] << 16 |
                                        static_cast<std::uint32_t>(stored[at + 3]) << 24);
    };
    std::size_t pos = (stored[0] & 0x04) ? 5 : 1;
    EXPECT_EQ(u32(pos), stored.size() - pos - 4) << "stated total";
    pos += 4;
    std::size_t chunks = 0;
    std::size_t expanded = 0;
    while (pos + 4 <= stored.size()) {
        const std::size_t length = u32(pos);
        pos += 4;
        const Bytes block(stored.begin() + pos, stored.begin() + pos + length);
        Bytes piece;
        ExpandBlock(block, piece);
        EXPECT_LE(piece.size(), kMaxPieceSize);
        if (expanded + piece.size() > payload.size()) {
            ADD_FAILURE() << "chunks expand past the payload";
            break;
        }
        ExpectWriterRules(payload.subspan(expanded, piece.size()), block);
        expanded += piece.size();
        pos += length;
        ++chunks;
    }
    EXPECT_EQ(pos, stored.size());
    EXPECT_EQ(expanded, payload.size());
    return chunks;
}

}  // namespace plendor::test
