// The compressed-block codec: expands stored and copy/run/literal blocks, and writes them.
#include "assets/blockcodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "assets/formatfault.h"

namespace plendor {

namespace {

// Refuses a block that expands past the longest piece.
bool failTooLong(std::string& error) {
    return ReportFault(error, "block expands to more than %zu bytes", kMaxPieceSize);
}

// A copy or a run item of a compressed block and the bytes it stands for.
struct MarkedItem {
    std::size_t length;  // bytes it expands to
    std::size_t offset;  // how far back a copy reaches; 0 for a run
    std::uint8_t byte;   // the byte of a run
};

// Reads the copy or run item at block[pos] and steps past it. Returns false, with the message in
// error, when the block ends inside the item.
bool readMarkedItem(std::span<const std::uint8_t> block, std::size_t& pos, MarkedItem& item,
                    std::string& error) {
    if (block.size() - pos < 2) {
        return ReportFault(error, "truncated copy item at byte %zu of the block", pos);
    }
    if (const std::size_t offset = (block[pos] << 4) | (block[pos + 1] >> 4); offset != 0) {
        item = {(block[pos + 1] & 15) + kMinCopyLength, offset, 0};
        pos += 2;
        return true;
    }
    if (block.size() - pos < 4) {
        return ReportFault(error, "truncated run item at byte %zu of the block", pos);
    }
    item = {(block[pos + 1] << 8 | block[pos + 2]) + kMinRunLength, 0, block[pos + 3]};
    pos += 4;
    return true;
}

// A copy reaching at least a word back goes a word at a time, when the room holds the words.
constexpr std::size_t kWord = 8;
constexpr std::size_t kCopyWordsRoom = (kMaxCopyLength + kWord - 1) / kWord * kWord;

// Writes the bytes of item at to, after the bytes of the piece written so far; spare is the room
// from to on.
void writeMarkedItem(const MarkedItem& item, std::uint8_t* to, std::size_t spare) {
    if (item.offset == 0) {
        std::memset(to, item.byte, item.length);
        return;
    }
    const std::uint8_t* from = to - item.offset;
    if (item.offset >= kWord && spare >= kCopyWordsRoom) {
        // Each word read lies wholly in what is written already, so an overlapping copy still
        // repeats its bytes. The bytes written past the copy are room the next items overwrite.
        for (std::size_t k = 0; k < item.length; k += kWord) {
            std::memcpy(to + k, from + k, kWord);
        }
        return;
    }
    // Byte by byte: an overlapping copy repeats what it has just written.
    for (std::size_t k = 0; k < item.length; ++k) {
        to[k] = from[k];
    }
}

// Makes room in out for the piece starting at base to grow from size by n bytes, doubling its
// room, and returns where the piece starts; nullptr, with the message in error, when the piece
// would pass the longest one.
std::uint8_t* growPiece(std::vector<std::uint8_t>& out, std::size_t base, std::size_t size,
                        std::size_t n, std::string& error) {
    if (n > kMaxPieceSize - size) {
        failTooLong(error);
        return nullptr;
    }
    out.resize(base + std::min(kMaxPieceSize, std::max(2 * size, size + n)));
    return out.data() + base;
}

// Appends the piece of a compressed block to out, checking each item as it is written. Returns
// false, with the message in error and out holding part of the piece, for a damaged block. The
// piece's start, room and size stay in locals, which the bytes written cannot change, so that
// the loop keeps them in registers.
bool expandItems(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out,
                 std::string& error) {
    const std::size_t base = out.size();
    out.resize(base + std::min(block.size(), kMaxPieceSize));
    std::uint8_t* piece = out.data() + base;
    std::size_t room = out.size() - base;
    std::size_t size = 0;
    std::size_t pos = 1;
    while (pos < block.size()) {
        if (block.size() - pos < 2) {
            return ReportFault(error, "truncated control word at byte %zu of the block", pos);
        }
        unsigned control = (block[pos] << 8) | block[pos + 1];
        pos += 2;
        // Spare bits of the last control word are simply never reached.
        for (int n = 0; n < 16 && pos < block.size(); ++n, control <<= 1) {
            const std::size_t start = pos;
            MarkedItem item{1, 0, 0};
            if ((control & 0x8000) != 0 && !readMarkedItem(block, pos, item, error)) {
                return false;
            }
            if (item.offset > size) {
                return ReportFault(error,
                                   "copy reaches %zu bytes back with only %zu written at byte %zu "
                                   "of the block",
                                   item.offset, size, start);
            }
            if (item.length > room - size) {
                if ((piece = growPiece(out, base, size, item.length, error)) == nullptr) {
                    return false;
                }
                room = out.size() - base;
            }
            if ((control & 0x8000) == 0) {
                piece[size] = block[pos++];
            } else {
                writeMarkedItem(item, piece + size, room - size);
            }
            size += item.length;
        }
    }
    out.resize(base + size);
    return true;
}

}  // namespace

bool TryExpandBlock(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out,
                    std::string& error) {
    if (block.empty()) {
        return ReportFault(error, "empty block");
    }
    if (block[0] == kStoredBlock) {
        if (block.size() - 1 > kMaxPieceSize) {
            return failTooLong(error);
        }
        out.insert(out.end(), block.begin() + 1, block.end());
        return true;
    }
    if (block[0] != kCompressedBlock) {
        return ReportFault(error, "unknown block type 0x%02X", block[0]);
    }
    // A damaged block is cut off again, leaving out as it was.
    const std::size_t base = out.size();
    if (!expandItems(block, out, error)) {
        out.resize(base);
        return false;
    }
    return true;
}

void ExpandBlock(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out) {
    std::string error;
    if (!TryExpandBlock(block, out, error)) {
        throw ItemFormatError(error);
    }
}

namespace {

// How many of the first limit bytes at a and b are equal. Runs and repeats are long in pictures,
// so long stretches are compared a block at a time, and then eight bytes at a time: the first
// byte that differs is the lowest differing byte of the word in memory order.
std::size_t equalPrefix(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    constexpr std::size_t kBlock = 64;
    std::size_t length = 0;
    while (limit - length >= kBlock && std::memcmp(a + length, b + length, kBlock) == 0) {
        length += kBlock;
    }
    for (; limit - length >= 8; length += 8) {
        std::uint64_t wordA;
        std::uint64_t wordB;
        std::memcpy(&wordA, a + length, sizeof wordA);
        std::memcpy(&wordB, b + length, sizeof wordB);
        if (const std::uint64_t differ = wordA ^ wordB; differ != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                       : std::countl_zero(differ);
            return length + bit / 8;
        }
    }
    while (length < limit && a[length] == b[length]) {
        ++length;
    }
    return length;
}

// Finds earlier repeats through chains of positions whose first three bytes hash alike. A chain
// is followed to the end of the window until some repeat is found, so no repeat is ever missed;
// only the search for a longer one is cut short.
//
// The table of chain heads grows with the piece: a small piece gets a small table, so that
// writing a short item does not clear a table made for the longest piece. Positions whose hashes
// share a head are told apart by the full hash, so the repeats found do not depend on the size.
//
// The tables live on from piece to piece, one set per thread, so that writing item after item
// does not allocate fresh memory for each piece; only one finder is in use at a time.
class RepeatFinder {
public:
    explicit RepeatFinder(std::span<const std::uint8_t> data)
        : data_(data),
          headBits_(
              std::clamp(static_cast<int>(std::bit_width(data.size())), kMinHeadBits, kHashBits)),
          // One buffer holds both tables. Only the heads start empty: a position's link is written
          // when it is inserted, before any chain can lead to it.
          head_(tables((std::size_t{1} << headBits_) + data.size())),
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
            const std::size_t length = equalPrefix(&data_[cand], &data_[pos], limit);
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
    static Position* tables(std::size_t size) {
        thread_local std::vector<Position> buffer;
        if (buffer.size() < size) {
            buffer.resize(size);
        }
        return buffer.data();
    }

    Position* head_;
    Position* previous_;
};

// Writes the items of a compressed block into room made for it beforehand, opening a new control
// word every 16 items. The room holds the block and one more item of the longest kind past it.
class BlockWriter {
public:
    explicit BlockWriter(std::uint8_t* room) : block_(room) { block_[0] = kCompressedBlock; }

    std::size_t size() const { return size_; }

    void literal(std::uint8_t byte) {
        std::uint8_t* to = startItem(false, 1);
        to[0] = byte;
    }
    void copy(std::size_t offset, std::size_t length) {
        std::uint8_t* to = startItem(true, 2);
        to[0] = static_cast<std::uint8_t>(offset >> 4);
        to[1] = static_cast<std::uint8_t>((offset & 15) << 4 | (length - kMinCopyLength));
    }
    void run(std::uint8_t byte, std::size_t length) {
        std::uint8_t* to = startItem(true, 4);
        const std::size_t count = length - kMinRunLength;
        to[0] = 0;
        to[1] = static_cast<std::uint8_t>(count >> 8);
        to[2] = static_cast<std::uint8_t>(count & 0xFF);
        to[3] = byte;
    }

private:
    // Marks the next item in the control word, opening a new word when needed, and makes room
    // for the item's bytes: returns where they go.
    std::uint8_t* startItem(bool isCopyOrRun, std::size_t size) {
        if (items_ == 16) {
            control_ = size_;
            block_[size_] = 0;
            block_[size_ + 1] = 0;
            size_ += 2;
            items_ = 0;
        }
        if (isCopyOrRun) {
            block_[control_ + (items_ < 8 ? 0 : 1)] |=
                static_cast<std::uint8_t>(0x80 >> (items_ % 8));
        }
        ++items_;
        std::uint8_t* item = block_ + size_;
        size_ += size;
        return item;
    }

    std::uint8_t* block_;
    std::size_t size_ = 1;
    std::size_t control_ = 0;
    int items_ = 16;
};

// The length of the run of equal bytes at pos, at most kMaxWrittenRunLength; 0 when it is shorter
// than kMinRunLength, as a shorter run is never written as one. Most places start no run, which
// the byte where the shortest one would end shows at once.
std::size_t runAt(std::span<const std::uint8_t> piece, std::size_t pos) {
    if (piece.size() - pos < kMinRunLength || piece[pos + kMinRunLength - 1] != piece[pos]) {
        return 0;
    }
    // Each byte of a run equals the one before it.
    const std::size_t end = std::min(piece.size(), pos + kMaxWrittenRunLength);
    const std::size_t length = 1 + equalPrefix(&piece[pos], &piece[pos] + 1, end - pos - 1);
    return length >= kMinRunLength ? length : 0;
}

// Writes piece as a compressed block into room, which holds limit + kMaxBlockOverrun bytes, and
// returns its size; or stops as soon as the block comes out longer than limit and returns
// nothing.
std::optional<std::size_t> writeCompressed(std::span<const std::uint8_t> piece, std::size_t limit,
                                           std::uint8_t* room) {
    RepeatFinder finder(piece);
    BlockWriter writer(room);
    std::size_t pos = 0;
    while (pos < piece.size()) {
        std::size_t length = runAt(piece, pos);
        std::size_t firstRemembered = 0;
        if (length != 0) {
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
            return std::nullopt;
        }
        for (std::size_t k = firstRemembered; k < length; ++k) {
            finder.insert(pos + k);
        }
        pos += length;
    }
    return writer.size();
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
    out.resize(base + storedSize + kMaxBlockOverrun);
    std::uint8_t* room = out.data() + base;
    if (const auto size = writeCompressed(piece, storedSize, room)) {
        out.resize(base + *size);
    } else {
        room[0] = kStoredBlock;
        std::copy(piece.begin(), piece.end(), room + 1);
        out.resize(base + storedSize);
    }
}

std::vector<std::uint8_t> CompressBlock(std::span<const std::uint8_t> piece) {
    std::vector<std::uint8_t> block;
    block.reserve(std::min(piece.size(), kMaxPieceSize) + 1 + kMaxBlockOverrun);
    AppendBlock(piece, block);
    return block;
}

}  // namespace plendor
