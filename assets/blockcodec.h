// The compressed-block codec of the item format: stored blocks and the copy/run/literal blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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

// A control word and the longest item: how far the compressed form may pass the stored one before
// the writer notices.
inline constexpr std::size_t kMaxBlockOverrun = 6;

// Expands one block and appends its piece to out. Returns false, with the message in error and
// out as it was, on an empty block, an unknown block type, a truncated item or control word, a
// copy reaching before the start of the piece, or a piece longer than kMaxPieceSize. Damaged data
// is the common case for a reader of untrusted bytes, so this reports it without throwing.
bool TryExpandBlock(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out,
                    std::string& error);

// As TryExpandBlock, but throws ItemFormatError with the message.
void ExpandBlock(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& out);

// Writes one piece (at most kMaxPieceSize bytes) as a block and appends it to out: compressed, or
// stored when the compressed form would be longer. Throws std::invalid_argument for a longer
// piece. While writing, out may hold up to kMaxBlockOverrun bytes more than the stored block.
void AppendBlock(std::span<const std::uint8_t> piece, std::vector<std::uint8_t>& out);

// The block AppendBlock writes for piece, on its own.
std::vector<std::uint8_t> CompressBlock(std::span<const std::uint8_t> piece);

}  // namespace plendor
