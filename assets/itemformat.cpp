// Reading and writing ItemRecord and item lists, with plain or chunked compressed payloads.
#include "assets/itemformat.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "assets/blockcodec.h"
#include "assets/formatfault.h"

namespace plendor {

namespace {

// Reads little-endian fields and refuses to step past the end of the data: a read that would
// returns false and names the field in error.
class FieldReader {
public:
    FieldReader(std::span<const std::uint8_t> data, std::size_t pos, std::string& error)
        : data_(data), pos_(pos), error_(error) {}

    std::size_t pos() const { return pos_; }
    std::size_t left() const { return data_.size() - pos_; }

    bool bytes(std::size_t n, const char* what, std::span<const std::uint8_t>& field) {
        const std::uint8_t* at = take(n, what);
        if (at == nullptr) {
            return false;
        }
        field = {at, n};
        return true;
    }
    bool byte(const char* what, std::uint8_t& value) {
        const std::uint8_t* at = take(1, what);
        if (at == nullptr) {
            return false;
        }
        value = at[0];
        return true;
    }
    bool u32(const char* what, std::uint32_t& value) {
        const std::uint8_t* at = take(4, what);
        if (at == nullptr) {
            return false;
        }
        value = static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
        return true;
    }

private:
    // Where the next n bytes start, stepping past them; nullptr, with the field named in error,
    // when fewer are left. The message is made out of line: the reads are many, refusals rare.
    const std::uint8_t* take(std::size_t n, const char* what) {
        if (n > left()) {
            truncated(n, what);
            return nullptr;
        }
        const std::uint8_t* at = data_.data() + pos_;
        pos_ += n;
        return at;
    }
    [[gnu::cold, gnu::noinline]] void truncated(std::size_t n, const char* what) {
        ReportFault(error_, "truncated %s: needs %zu bytes, %zu left", what, n, left());
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_;
    std::string& error_;
};

// Stores value little-endian at to and returns where the next field goes.
std::uint8_t* putU32(std::uint8_t* to, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) {
        to[k] = static_cast<std::uint8_t>(value >> (8 * k));
    }
    return to + 4;
}

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    const std::size_t at = out.size();
    out.resize(at + 4);
    putU32(out.data() + at, value);
}

// The chunks of a compressed payload: total counts every byte that follows, headers included.
bool readChunks(FieldReader& in, std::uint32_t total, std::vector<std::uint8_t>& payload,
                std::string& error) {
    std::size_t left = total;
    while (left > 0) {
        if (left < 4) {
            return ReportFault(error, "chunk header overruns the stated payload total");
        }
        std::uint32_t length = 0;
        if (!in.u32("chunk length", length)) {
            return false;
        }
        left -= 4;
        if (length > left) {
            return ReportFault(error,
                               "chunk of %u bytes overruns the stated payload total (%zu left)",
                               length, left);
        }
        std::span<const std::uint8_t> block;
        if (!in.bytes(length, "chunk", block) || !TryExpandBlock(block, payload, error)) {
            return false;
        }
        left -= length;
    }
    return true;
}

// The most bytes item takes when written, so that the output grows once per item.
std::size_t storedSizeBound(const ItemRecord& item) {
    std::size_t size = 1 + 1 + item.description.size() + 4 + 4 + item.payload.size();
    if (item.isCompressed()) {
        const std::size_t pieces = item.payload.size() / kMaxPieceSize + 1;
        size += pieces * (4 + 1) + kMaxBlockOverrun;
    }
    return size;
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

bool TryReadItem(std::span<const std::uint8_t> data, std::size_t& pos, ItemRecord& item,
                 std::string& error) {
    FieldReader in(data, pos, error);
    // Cleared field by field, so that a record read into again keeps its buffers.
    item.flags = 0;
    item.description.clear();
    item.identifier = 0;
    item.payload.clear();
    if (!in.byte("item flags", item.flags)) {
        return false;
    }
    if (item.flags & ItemFlag::kReserved) {
        return ReportFault(error, "reserved item flag bits set (flags 0x%02X)", item.flags);
    }
    if (item.flags & ItemFlag::kDescription) {
        std::uint8_t length = 0;
        std::span<const std::uint8_t> text;
        if (!in.byte("description length", length) || !in.bytes(length, "description", text)) {
            return false;
        }
        item.description.assign(reinterpret_cast<const char*>(text.data()), text.size());
    }
    if (item.flags & ItemFlag::kIdentifier) {
        std::uint32_t identifier = 0;
        if (!in.u32("identifier", identifier)) {
            return false;
        }
        item.identifier = static_cast<std::int32_t>(identifier);
    }
    if (item.hasPayload()) {
        std::uint32_t size = 0;
        if (!in.u32("payload size", size)) {
            return false;
        }
        if (size > in.left()) {
            return ReportFault(error, "truncated payload: needs %u bytes, %zu left", size,
                               in.left());
        }
        if (item.isCompressed()) {
            if (!readChunks(in, size, item.payload, error)) {
                return false;
            }
        } else {
            std::span<const std::uint8_t> plain;
            in.bytes(size, "payload", plain);
            item.payload.assign(plain.begin(), plain.end());
        }
    }
    pos = in.pos();
    return true;
}

ItemRecord ReadItem(std::span<const std::uint8_t> data, std::size_t& pos) {
    ItemRecord item;
    std::string error;
    if (!TryReadItem(data, pos, item, error)) {
        throw ItemFormatError(error);
    }
    return item;
}

void WriteItem(const ItemRecord& item, std::vector<std::uint8_t>& out) {
    if (item.flags & ItemFlag::kReserved) {
        throw std::invalid_argument("reserved item flag bits set");
    }
    if ((item.flags & ItemFlag::kDescription) && item.description.size() > 255) {
        throw std::invalid_argument("item description longer than 255 characters");
    }
    if (const std::size_t room = out.size() + storedSizeBound(item); room > out.capacity()) {
        out.reserve(std::max(room, 2 * out.capacity()));
    }
    // The fields before the payload's bytes are written into room made for them at once.
    const bool described = item.flags & ItemFlag::kDescription;
    const bool identified = item.flags & ItemFlag::kIdentifier;
    const std::size_t fieldsAt = out.size();
    out.resize(fieldsAt + 1 + (described ? 1 + item.description.size() : 0) + (identified ? 4 : 0) +
               (item.hasPayload() ? 4 : 0));
    std::uint8_t* to = out.data() + fieldsAt;
    *to++ = item.flags;
    if (described) {
        *to++ = static_cast<std::uint8_t>(item.description.size());
        to = std::copy(item.description.begin(), item.description.end(), to);
    }
    if (identified) {
        to = putU32(to, static_cast<std::uint32_t>(item.identifier));
    }
    if (!item.hasPayload()) {
        return;
    }
    const std::span<const std::uint8_t> payload(item.payload);
    if (!item.isCompressed()) {
        putU32(to, static_cast<std::uint32_t>(payload.size()));
        out.insert(out.end(), payload.begin(), payload.end());
        return;
    }
    // The payload's total and each chunk's length are filled in once their blocks are written.
    const std::size_t totalAt = out.size() - 4;
    for (std::size_t start = 0; start < payload.size(); start += kMaxPieceSize) {
        const std::size_t lengthAt = out.size();
        appendU32(out, 0);
        AppendBlock(payload.subspan(start, std::min(kMaxPieceSize, payload.size() - start)), out);
        putU32(out.data() + lengthAt, static_cast<std::uint32_t>(out.size() - lengthAt - 4));
    }
    putU32(out.data() + totalAt, static_cast<std::uint32_t>(out.size() - totalAt - 4));
}

bool TryReadItemList(std::span<const std::uint8_t> data, std::vector<ItemRecord>& items,
                     std::string& error) {
    FieldReader in(data, 0, error);
    std::uint32_t count = 0;
    if (!in.u32("item count", count)) {
        return false;
    }
    // Every item takes at least its flags byte, so a larger count cannot be right.
    if (count > in.left()) {
        return ReportFault(error, "item count %u exceeds the list's %zu bytes", count, in.left());
    }
    // The records items already holds are read into again, keeping their buffers; a new one is
    // only added past them.
    items.reserve(count);
    std::size_t pos = in.pos();
    for (std::uint32_t k = 0; k < count; ++k) {
        if (k == items.size()) {
            items.emplace_back();
        }
        if (!TryReadItem(data, pos, items[k], error)) {
            error.insert(0, "item " + std::to_string(k) + ": ");
            return false;
        }
    }
    if (pos != data.size()) {
        return ReportFault(error, "%zu stray bytes after the list", data.size() - pos);
    }
    items.resize(count);
    return true;
}

std::vector<ItemRecord> ReadItemList(std::span<const std::uint8_t> data) {
    std::vector<ItemRecord> items;
    std::string error;
    if (!TryReadItemList(data, items, error)) {
        throw ItemFormatError(error);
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
