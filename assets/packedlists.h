// The packed built-in lists compiled into the program, one stored item list per ListId.
#pragma once

#include <cstdint>
#include <span>

#include "assets/listcatalogue.h"

namespace plendor {

// Defined in the sources the packer generates at build time.
template <ListId id>
std::span<const std::uint8_t> PackedListData();

std::span<const std::uint8_t> PackedList(ListId id);

}  // namespace plendor
