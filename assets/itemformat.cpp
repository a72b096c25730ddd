// Reading and writing ItemRecord and item lists, with plain or chunked compressed payloads.
#include "assets/itemformat.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "assets/blockcodec.h"

namespace plendor {

namespace {

// Reads little-endian fields and refuses to step past the end of the data.
class FieldReader {
public:
    FieldReader(std::span<const std::uint8_t> data, std::size_t pos) : data_(data), pos_(pos) {}

    std::size_t pos() const { return pos_; }
    std::size_t left() const { return data_.size() - pos_; }

    std::span<const std::uint8_t> bytes(std::size_t n, const char* what) {
        if (n > left()) {
            throw ItemFormatError(std::string("truncated ") + what + ": needs " +
                                  std::to_string(n) + " bytes, " + std::to_string(left()) +
                                  " left");
        }
        const auto field = data_.subspan(pos_, n);
        pos_ += n;
        return field;
    }
    std::uint8_t byte(const char* what) { return bytes(1, what)[0]; }
    std::uint32_t u32(const char* what) {
        const auto b = bytes(4, what);
        return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
               static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_;
};

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The chunks of a compressed payload: total counts every byte that follows, headers included.
std::vector<std::uint8_t> readChunks(FieldReader& in, std::uint32_t total) {
    std::vector<std::uint8_t> payload;
    std::size_t left = total;
    while (left > 0) {
        if (left < 4) {
            throw ItemFormatError("chunk header overruns the stated payload total");
        }
        const std::size_t length = in.u32("chunk length");
        left -= 4;
        if (length > left) {
            throw ItemFormatError("chunk of " + std::to_string(length) +
                                  " bytes overruns the stated payload total (" +
                                  std::to_string(left) + " left)");
        }
        ExpandBlock(in.bytes(length, "chunk"), payload);
        left -= length;
    }
    return payload;
}

}  // namespace

ItemRecord MakeItem(std::int32_t identifier, std::vector<std::uint8_t> payload, bool compressed) {
    ItemRecord item;
    item.flags = ItemFlag::kPayload | (identifier != 0 ? ItemFlag::kIdentifier : 0) |
                 (compressed ? ItemFlag::kCompressed : 0);
    item.identifier = identifier;
    item.payload = std::move(payload);
    return item;
}

ItemRecord ReadItem(std::span<const std::uint8_t> data, std::size_t& pos) {
    FieldReader in(data, pos);
    ItemRecord item;
    item.flags = in.byte("item flags");
    if (item.flags & ItemFlag::kReserved) {
        char flags[8];
        std::snprintf(flags, sizeof flags, "0x%02X", item.flags);
        throw ItemFormatError(std::string("reserved item flag bits set (flags ") + flags + ")");
    }
    if (item.flags & ItemFlag::kDescription) {
        const std::size_t length = in.byte("description length");
        const auto text = in.bytes(length, "description");
        item.description.assign(text.begin(), text.end());
    }
    if (item.flags & ItemFlag::kIdentifier) {
        item.identifier = static_cast<std::int32_t>(in.u32("identifier"));
    }
    if (item.hasPayload()) {
        const std::uint32_t size = in.u32("payload size");
        if (size > in.left()) {
            throw ItemFormatError("truncated payload: needs " + std::to_string(size) + " bytes, " +
                                  std::to_string(in.left()) + " left");
        }
        if (item.isCompressed()) {
            item.payload = readChunks(in, size);
        } else {
            const auto plain = in.bytes(size, "payload");
            item.payload.assign(plain.begin(), plain.end());
        }
    }
    pos = in.pos();
    return item;
}

void WriteItem(const ItemRecord& item, std::vector<std::uint8_t>& out) {
    if (item.flags & ItemFlag::kReserved) {
        throw std::invalid_argument("reserved item flag bits set");
    }
    out.push_back(item.flags);
    if (item.flags & ItemFlag::kDescription) {
        if (item.description.size() > 255) {
            throw std::invalid_argument("item description longer than 255 characters");
        }
        out.push_back(static_cast<std::uint8_t>(item.description.size()));
        out.insert(out.end(), item.description.begin(), item.description.end());
    }
    if (item.flags & ItemFlag::kIdentifier) {
        appendU32(out, static_cast<std::uint32_t>(item.identifier));
    }
    if (!item.hasPayload()) {
        return;
    }
    const std::span<const std::uint8_t> payload(item.payload);
    if (!item.isCompressed()) {
        appendU32(out, static_cast<std::uint32_t>(payload.size()));
        out.insert(out.end(), payload.begin(), payload.end());
        return;
    }
    const std::size_t totalAt = out.size();
    appendU32(out, 0);
    for (std::size_t start = 0; start < payload.size(); start += kMaxPieceSize) {
        const auto block =
            CompressBlock(payload.subspan(start, std::min(kMaxPieceSize, payload.size() - start)));
        appendU32(out, static_cast<std::uint32_t>(block.size()));
        out.insert(out.end(), block.begin(), block.end());
    }
    const auto total = static_cast<std::uint32_t>(out.size() - totalAt - 4);
    for (int k = 0; k < 4; ++k) {
        out[totalAt + k] = static_cast<std::uint8_t>(total >> (8 * k));
    }
}

std::vector<ItemRecord> ReadItemList(std::span<const std::uint8_t> data) {
    FieldReader in(data, 0);
    const std::uint32_t count = in.u32("item count");
    // Every item takes at least its flags byte, so a larger count cannot be right.
    if (count > in.left()) {
        throw ItemFormatError("item count " + std::to_string(count) + " exceeds the list's " +
                              std::to_string(in.left()) + " bytes");
    }
    std::vector<ItemRecord> items;
    items.reserve(count);
    std::size_t pos = in.pos();
    for (std::uint32_t k = 0; k < count; ++k) {
        try {
            items.push_back(ReadItem(data, pos));
        } catch (const ItemFormatError& error) {
            throw ItemFormatError("item " + std::to_string(k) + ": " + error.what());
        }
    }
    if (pos != data.size()) {
        throw ItemFormatError(std::to_string(data.size() - pos) + " stray bytes after the list");
    }
    return items;
}

std::vector<std::uint8_t> WriteItemList(const std::vector<ItemRecord>& items) {
    std::vector<std::uint8_t> out;
    appendU32(out, static_cast<std::uint32_t>(items.size()));
    for (const auto& item : items) {
        WriteItem(item, out);
    }
    return out;
}

}  // namespace plendor
