// The compressed-block codec: expands stored and copy/run/literal blocks, and writes them.
#include "assets/blockcodec.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace plendor {

namespace {

std::string at(std::size_t pos) {
    return " at byte " + std::to_string(pos) + " of the block";
}

void needRoom(std::size_t pieceSize, std::size_t more) {
    if (pieceSize + more > kMaxPieceSize) {
        throw ItemFormatError("block expands to more than " + std::to_string(kMaxPieceSize) +
                              " bytes");
    }
}

void needBytes(std::span<const std::uint8_t> block, std::size_t pos, std::size_t n,
               const char* what) {
    if (block.size() - pos < n) {
        throw ItemFormatError(std::string("truncated ") + what + at(pos));
    }
}

}  // namespace

void ExpandBlock(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out) {
    if (block.empty()) {
        throw ItemFormatError("empty block");
    }
    if (block[0] == kStoredBlock) {
        needRoom(0, block.size() - 1);
        out.insert(out.end(), block.begin() + 1, block.end());
        return;
    }
    if (block[0] != kCompressedBlock) {
        char type[8];
        std::snprintf(type, sizeof type, "0x%02X", block[0]);
        throw ItemFormatError(std::string("unknown block type ") + type);
    }
    const std::size_t base = out.size();
    std::size_t pos = 1;
    while (pos < block.size()) {
        needBytes(block, pos, 2, "control word");
        unsigned control = (block[pos] << 8) | block[pos + 1];
        pos += 2;
        // Spare bits of the last control word are simply never reached.
        for (int item = 0; item < 16 && pos < block.size(); ++item, control <<= 1) {
            const std::size_t written = out.size() - base;
            if ((control & 0x8000) == 0) {
                needRoom(written, 1);
                out.push_back(block[pos++]);
                continue;
            }
            needBytes(block, pos, 2, "copy item");
            const std::size_t offset = (block[pos] << 4) | (block[pos + 1] >> 4);
            if (offset != 0) {
                const std::size_t length = (block[pos + 1] & 15) + kMinCopyLength;
                if (offset > written) {
                    throw ItemFormatError("copy reaches " + std::to_string(offset) +
                                          " bytes back with only " + std::to_string(written) +
                                          " written" + at(pos));
                }
                needRoom(written, length);
                // Byte by byte: an overlapping copy repeats what it has just written.
                for (std::size_t k = 0; k < length; ++k) {
                    const std::uint8_t byte = out[out.size() - offset];
                    out.push_back(byte);
                }
                pos += 2;
                continue;
            }
            needBytes(block, pos, 4, "run item");
            const std::size_t count = (block[pos + 1] << 8 | block[pos + 2]) + kMinRunLength;
            needRoom(written, count);
            out.insert(out.end(), count, block[pos + 3]);
            pos += 4;
        }
    }
}

namespace {

// Finds earlier repeats through chains of positions whose first three bytes hash alike. A chain
// is followed to the end of the window until some repeat is found, so no repeat is ever missed;
// only the search for a longer one is cut short.
//
// The table of chain heads grows with the piece: a small piece gets a small table, so that
// writing a short item does not clear a table made for the longest piece. Positions whose hashes
// share a head are told apart by the full hash, so the repeats found do not depend on the size.
class RepeatFinder {
public:
    explicit RepeatFinder(std::span<const std::uint8_t> data)
        : data_(data),
          headBits_(
              std::clamp(static_cast<int>(std::bit_width(data.size())), kMinHeadBits, kHashBits)),
          previous_(data.size(), kNone),
          head_(std::size_t{1} << headBits_, kNone) {}

    struct Repeat {
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    Repeat longestAt(std::size_t pos) const {
        Repeat best;
        if (data_.size() - pos < kMinCopyLength) {
            return best;
        }
        const std::size_t limit = std::min(kMaxCopyLength, data_.size() - pos);
        const std::uint32_t key = hash(pos);
        int triesAfterFound = 64;
        for (std::size_t cand = head_[headOf(key)]; cand != kNone && pos - cand <= kMaxCopyOffset;
             cand = previous_[cand]) {
            if (hash(cand) != key) {
                continue;
            }
            std::size_t length = 0;
            while (length < limit && data_[cand + length] == data_[pos + length]) {
                ++length;
            }
            if (length >= kMinCopyLength && length > best.length) {
                best = {pos - cand, length};
                if (length == limit) {
                    break;
                }
            }
            if (best.length != 0 && --triesAfterFound == 0) {
                break;
            }
        }
        return best;
    }

    void insert(std::size_t pos) {
        if (data_.size() - pos >= kMinCopyLength) {
            const std::size_t head = headOf(hash(pos));
            previous_[pos] = head_[head];
            head_[head] = static_cast<Position>(pos);
        }
    }

private:
    // Positions fit in 16 bits: no piece is longer than kMaxPieceSize.
    using Position = std::uint16_t;
    static constexpr Position kNone = 0xFFFF;
    static_assert(kMaxPieceSize < kNone);
    static constexpr int kHashBits = 15;
    static constexpr int kMinHeadBits = 8;

    std::uint32_t hash(std::size_t pos) const {
        const std::uint32_t key = data_[pos] << 16 | data_[pos + 1] << 8 | data_[pos + 2];
        return (key * 2654435761u) >> (32 - kHashBits);
    }
    std::size_t headOf(std::uint32_t hash) const { return hash >> (kHashBits - headBits_); }

    std::span<const std::uint8_t> data_;
    int headBits_;
    std::vector<Position> previous_;
    std::vector<Position> head_;
};

// Appends items to a compressed block, opening a new control word every 16 items.
class BlockWriter {
public:
    BlockWriter() : out_{kCompressedBlock} {}

    void literal(std::uint8_t byte) {
        startItem(false);
        out_.push_back(byte);
    }
    void copy(std::size_t offset, std::size_t length) {
        startItem(true);
        out_.push_back(static_cast<std::uint8_t>(offset >> 4));
        out_.push_back(static_cast<std::uint8_t>((offset & 15) << 4 | (length - kMinCopyLength)));
    }
    void run(std::uint8_t byte, std::size_t length) {
        startItem(true);
        const std::size_t count = length - kMinRunLength;
        out_.insert(out_.end(), {0, static_cast<std::uint8_t>(count >> 8),
                                 static_cast<std::uint8_t>(count & 0xFF), byte});
    }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    void startItem(bool isCopyOrRun) {
        if (items_ == 16) {
            control_ = out_.size();
            out_.insert(out_.end(), {0, 0});
            items_ = 0;
        }
        if (isCopyOrRun) {
            out_[control_ + (items_ < 8 ? 0 : 1)] |=
                static_cast<std::uint8_t>(0x80 >> (items_ % 8));
        }
        ++items_;
    }

    std::vector<std::uint8_t> out_;
    std::size_t control_ = 0;
    int items_ = 16;
};

std::size_t equalRunAt(std::span<const std::uint8_t> piece, std::size_t pos) {
    std::size_t length = 1;
    while (pos + length < piece.size() && length < kMaxWrittenRunLength &&
           piece[pos + length] == piece[pos]) {
        ++length;
    }
    return length;
}

}  // namespace

std::vector<std::uint8_t> CompressBlock(std::span<const std::uint8_t> piece) {
    if (piece.size() > kMaxPieceSize) {
        throw std::invalid_argument("piece longer than " + std::to_string(kMaxPieceSize) +
                                    " bytes");
    }
    RepeatFinder finder(piece);
    BlockWriter writer;
    std::size_t pos = 0;
    while (pos < piece.size()) {
        std::size_t length = equalRunAt(piece, pos);
        std::size_t firstRemembered = 0;
        if (length >= kMinRunLength) {
            writer.run(piece[pos], length);
            // A copy from further inside the run finds the same bytes kMaxCopyLength places
            // before its end, and nearer: only those last places are worth remembering.
            firstRemembered = length - std::min(length, kMaxCopyLength);
        } else if (const auto repeat = finder.longestAt(pos); repeat.length != 0) {
            length = repeat.length;
            writer.copy(repeat.offset, length);
        } else {
            length = 1;
            writer.literal(piece[pos]);
        }
        for (std::size_t k = firstRemembered; k < length; ++k) {
            finder.insert(pos + k);
        }
        pos += length;
    }
    std::vector<std::uint8_t> block = writer.take();
    if (block.size() > piece.size() + 1) {
        block.assign(1, kStoredBlock);
        block.insert(block.end(), piece.begin(), piece.end());
    }
    return block;
}

}  // namespace plendor
