// The compressed-block codec: expands stored and copy/run/literal blocks, and writes them.
#include "assets/blockcodec.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace plendor {

namespace {

// Sets the message of a fault and reports failure, so that a check reads `return fail(...)`.
bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

std::string at(std::size_t pos) {
    return " at byte " + std::to_string(pos) + " of the block";
}

std::string tooLong() {
    return "block expands to more than " + std::to_string(kMaxPieceSize) + " bytes";
}

// One item of a compressed block and the bytes it stands for.
struct BlockItem {
    enum class Kind { Literal, Copy, Run };
    Kind kind;
    std::size_t length;  // bytes it expands to
    std::size_t offset;  // how far back a copy reaches
    std::uint8_t byte;   // the byte of a literal or a run
    std::size_t pos;     // where the item starts in the block
};

// Calls visit(item) for the items of a compressed block in order. Returns false, with the message
// in error, on a truncated control word or item, or as soon as visit returns false.
template <class Visit>
bool forEachItem(std::span<const std::uint8_t> block, std::string& error, Visit visit) {
    using Kind = BlockItem::Kind;
    std::size_t pos = 1;
    while (pos < block.size()) {
        if (block.size() - pos < 2) {
            return fail(error, "truncated control word" + at(pos));
        }
        unsigned control = (block[pos] << 8) | block[pos + 1];
        pos += 2;
        // Spare bits of the last control word are simply never reached.
        for (int n = 0; n < 16 && pos < block.size(); ++n, control <<= 1) {
            const std::size_t start = pos;
            BlockItem item{Kind::Literal, 1, 0, block[pos], start};
            if ((control & 0x8000) == 0) {
                pos += 1;
            } else if (block.size() - pos < 2) {
                return fail(error, "truncated copy item" + at(pos));
            } else if (const std::size_t offset = (block[pos] << 4) | (block[pos + 1] >> 4);
                       offset != 0) {
                item = {Kind::Copy, (block[pos + 1] & 15) + kMinCopyLength, offset, 0, start};
                pos += 2;
            } else if (block.size() - pos < 4) {
                return fail(error, "truncated run item" + at(pos));
            } else {
                const std::size_t count = (block[pos + 1] << 8 | block[pos + 2]) + kMinRunLength;
                item = {Kind::Run, count, 0, block[pos + 3], start};
                pos += 4;
            }
            if (!visit(item)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool TryExpandBlock(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out,
                    std::string& error) {
    using Kind = BlockItem::Kind;
    if (block.empty()) {
        return fail(error, "empty block");
    }
    if (block[0] == kStoredBlock) {
        if (block.size() - 1 > kMaxPieceSize) {
            return fail(error, tooLong());
        }
        out.insert(out.end(), block.begin() + 1, block.end());
        return true;
    }
    if (block[0] != kCompressedBlock) {
        char type[8];
        std::snprintf(type, sizeof type, "0x%02X", block[0]);
        return fail(error, std::string("unknown block type ") + type);
    }
    // A first walk checks every item and sizes the piece, so that out grows once and stays as it
    // was when the block is damaged; the second one only writes.
    std::size_t size = 0;
    const bool whole = forEachItem(block, error, [&](const BlockItem& item) {
        if (item.kind == Kind::Copy && item.offset > size) {
            return fail(error, "copy reaches " + std::to_string(item.offset) +
                                   " bytes back with only " + std::to_string(size) + " written" +
                                   at(item.pos));
        }
        if (item.length > kMaxPieceSize - size) {
            return fail(error, tooLong());
        }
        size += item.length;
        return true;
    });
    if (!whole) {
        return false;
    }
    const std::size_t base = out.size();
    out.resize(base + size);
    std::uint8_t* to = out.data() + base;
    forEachItem(block, error, [&](const BlockItem& item) {
        switch (item.kind) {
            case Kind::Literal:
                *to = item.byte;
                break;
            case Kind::Run:
                std::memset(to, item.byte, item.length);
                break;
            case Kind::Copy: {
                // Byte by byte: an overlapping copy repeats what it has just written.
                const std::uint8_t* from = to - item.offset;
                for (std::size_t k = 0; k < item.length; ++k) {
                    to[k] = from[k];
                }
                break;
            }
        }
        to += item.length;
        return true;
    });
    return true;
}

void ExpandBlock(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out) {
    std::string error;
    if (!TryExpandBlock(block, out, error)) {
        throw ItemFormatError(error);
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
          // One allocation holds both tables. Only the heads start empty: a position's link is
          // written when it is inserted, before any chain can lead to it.
          table_(new Position[(std::size_t{1} << headBits_) + data.size()]),
          head_(table_.get()),
          previous_(head_ + (std::size_t{1} << headBits_)) {
        static_assert(kNone == 0xFFFF, "empty heads are filled bytewise");
        std::memset(head_, 0xFF, (std::size_t{1} << headBits_) * sizeof(Position));
    }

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
    std::unique_ptr<Position[]> table_;
    Position* head_;
    Position* previous_;
};

// Appends the items of a compressed block to out, opening a new control word every 16 items.
class BlockWriter {
public:
    explicit BlockWriter(std::vector<std::uint8_t>& out) : out_(out), base_(out.size()) {
        out_.push_back(kCompressedBlock);
    }

    std::size_t size() const { return out_.size() - base_; }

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

    std::vector<std::uint8_t>& out_;
    std::size_t base_;
    std::size_t control_ = 0;
    int items_ = 16;
};

// How many bytes from pos on equal the one at pos, at most kMaxWrittenRunLength. Runs are long
// in pictures, so it compares eight bytes at a time: the first byte that differs is the lowest
// differing byte of the word in memory order.
std::size_t equalRunAt(std::span<const std::uint8_t> piece, std::size_t pos) {
    const std::size_t end = std::min(piece.size(), pos + kMaxWrittenRunLength);
    const std::uint64_t pattern = piece[pos] * 0x0101010101010101ull;
    std::size_t at = pos + 1;
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, &piece[at], sizeof word);
        if (const std::uint64_t differ = word ^ pattern; differ != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                       : std::countl_zero(differ);
            return at + bit / 8 - pos;
        }
    }
    while (at < end && piece[at] == piece[pos]) {
        ++at;
    }
    return at - pos;
}

// Appends piece as a compressed block, unless that comes out longer than limit: then it stops
// there and returns false, leaving what it wrote so far.
bool appendCompressed(std::span<const std::uint8_t> piece, std::size_t limit,
                      std::vector<std::uint8_t>& out) {
    RepeatFinder finder(piece);
    BlockWriter writer(out);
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
        if (writer.size() > limit) {
            return false;
        }
        for (std::size_t k = firstRemembered; k < length; ++k) {
            finder.insert(pos + k);
        }
        pos += length;
    }
    return true;
}

}  // namespace

void AppendBlock(std::span<const std::uint8_t> piece, std::vector<std::uint8_t>& out) {
    if (piece.size() > kMaxPieceSize) {
        throw std::invalid_argument("piece longer than " + std::to_string(kMaxPieceSize) +
                                    " bytes");
    }
    // A block only ever grows, so once the compressed one is longer than the stored one it stays
    // so: the writing stops there and the piece is stored.
    const std::size_t base = out.size();
    const std::size_t storedSize = piece.size() + 1;
    if (!appendCompressed(piece, storedSize, out)) {
        out.resize(base);
        out.push_back(kStoredBlock);
        out.insert(out.end(), piece.begin(), piece.end());
    }
}

std::vector<std::uint8_t> CompressBlock(std::span<const std::uint8_t> piece) {
    std::vector<std::uint8_t> block;
    block.reserve(std::min(piece.size(), kMaxPieceSize) + 1 + kMaxBlockOverrun);
    AppendBlock(piece, block);
    return block;
}

}  // namespace plendor
