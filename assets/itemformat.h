// ItemRecord: the stored form of one built-in image or sound, and of a list of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/itemformaterror.h"

namespace plendor {

namespace ItemFlag {
inline constexpr std::uint8_t kCompressed = 0x01;
inline constexpr std::uint8_t kDescription = 0x02;
inline constexpr std::uint8_t kIdentifier = 0x04;
inline constexpr std::uint8_t kPayload = 0x08;
inline constexpr std::uint8_t kReserved = 0xF0;
}  // namespace ItemFlag

struct ItemRecord {
    std::uint8_t flags = 0;
    std::string description;            // only with ItemFlag::kDescription, at most 255 characters
    std::int32_t identifier = 0;        // only with ItemFlag::kIdentifier
    std::vector<std::uint8_t> payload;  // expanded; only with ItemFlag::kPayload

    bool hasPayload() const { return (flags & ItemFlag::kPayload) != 0; }
    bool isCompressed() const { return (flags & ItemFlag::kCompressed) != 0; }
};

// An item as the game's lists hold it: the identifier only when it is not 0, the payload plain or
// compressed.
ItemRecord MakeItem(std::int32_t identifier, std::vector<std::uint8_t> payload, bool compressed);

// Reads the item that starts at data[pos] and moves pos past it. Returns false, with a message in
// error naming what is wrong and pos where it was, for reserved flag bits, a truncated field,
// chunk or block, a chunk overrunning the stated total, or a damaged block. Damaged data is the
// common case for a reader of untrusted bytes, so this reports it without throwing.
bool TryReadItem(std::span<const std::uint8_t> data, std::size_t& pos, ItemRecord& item,
                 std::string& error);

// As TryReadItem, but throws ItemFormatError with the message.
ItemRecord ReadItem(std::span<const std::uint8_t> data, std::size_t& pos);

// Appends the stored form of item; a compressed payload is cut into pieces of at most
// kMaxPieceSize bytes, each written as one block. Throws std::invalid_argument for reserved flag
// bits or a description longer than 255 characters.
void WriteItem(const ItemRecord& item, std::vector<std::uint8_t>& out);

// A list is stored as a 32-bit little-endian item count followed by the items, nothing after.
// TryReadItemList returns false with the message in error for a damaged list, leaving items
// holding no useful list; ReadItemList throws ItemFormatError with it. TryReadItemList reads into
// the records items already holds, so that a list read again keeps their buffers.
bool TryReadItemList(std::span<const std::uint8_t> data, std::vector<ItemRecord>& items,
                     std::string& error);
std::vector<ItemRecord> ReadItemList(std::span<const std::uint8_t> data);
std::vector<std::uint8_t> WriteItemList(const std::vector<ItemRecord>& items);

}  // namespace plendor
