// The built-in image lists and the wave list, decoded from the data compiled into the program.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/tbitmaplist.h"

namespace plendor {

enum class ImageListId { bmps, btns, opts, dlgs };

// Decodes a stored item list whose payloads are BMP files; an item without payload, or one that
// is no readable bitmap, stays empty (not present). Throws ItemFormatError for a damaged list.
TBitmapList DecodeImageList(std::span<const std::uint8_t> packed);

// The payloads of a stored item list: the WAVE files of the effects, empty where an item has none.
// Throws ItemFormatError for a damaged list.
std::vector<QByteArray> DecodeWaveList(std::span<const std::uint8_t> packed);

// The built-in lists. Should the compiled-in data be damaged, a warning names the fault and the
// list comes back empty, so the game runs on without those pictures or sounds.
TBitmapList LoadImageList(ImageListId id);
std::vector<QByteArray> LoadWaveList();

}  // namespace plendor
