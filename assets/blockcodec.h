// The compressed-block codec of the item format: stored blocks and the copy/run/literal blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/itemformaterror.h"

namespace plendor {

// A block expands to one piece of the payload; no piece is longer than this.
inline constexpr std::size_t kMaxPieceSize = 32781;

inline constexpr std::uint8_t kStoredBlock = 0x80;
inline constexpr std::uint8_t kCompressedBlock = 0x40;

// Copy items reach 1..4095 bytes back and copy 3..18 bytes; run items stand for 16..4111 bytes.
inline constexpr std::size_t kMaxCopyOffset = 4095;
inline constexpr std::size_t kMinCopyLength = 3;
inline constexpr std::size_t kMaxCopyLength = 18;
inline constexpr std::size_t kMinRunLength = 16;
inline constexpr std::size_t kMaxRunLength = 4111;
// The writer keeps its runs at or below this, one short of what the count field could hold.
inline constexpr std::size_t kMaxWrittenRunLength = 4095;

// Expands one block and appends its piece to out. Throws ItemFormatError on an empty block, an
// unknown block type, a truncated item or control word, a copy reaching before the start of the
// piece, or a piece longer than kMaxPieceSize.
void ExpandBlock(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out);

// Writes one piece (at most kMaxPieceSize bytes) as a block: compressed, or stored when the
// compressed form would be longer.
std::vector<std::uint8_t> CompressBlock(std::span<const std::uint8_t> piece);

}  // namespace plendor
