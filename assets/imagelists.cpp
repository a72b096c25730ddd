// Decoding the built-in image lists and the wave list.
#include "assets/imagelists.h"

#include <QImage>
#include <QtGlobal>

#include "assets/bmpdecoder.h"
#include "assets/itemformat.h"
#include "assets/packedlists.h"

namespace plendor {

namespace {

// Maps each ImageListId to the ListId of the same name; the return after the switch gives bmps for
// a value outside the enumeration.
ListId listOf(ImageListId id) {
    switch (id) {
        case ImageListId::bmps:
            return ListId::bmps;
        case ImageListId::btns:
            return ListId::btns;
        case ImageListId::opts:
            return ListId::opts;
        case ImageListId::dlgs:
            return ListId::dlgs;
    }
    return ListId::bmps;
}

// Decodes the packed data of list id with decode; only ItemFormatError is caught, logged with the
// list's catalogue name and turned into an empty List, so other exceptions still reach the caller.
template <typename List, typename Decode>
List loadBuiltIn(ListId id, Decode decode) {
    try {
        return decode(PackedList(id));
    } catch (const ItemFormatError& error) {
        qWarning("built-in list %s is damaged: %s", CatalogueOf(id).name.data(), error.what());
        return List{};
    }
}

}  // namespace

TBitmapList DecodeImageList(std::span<const std::uint8_t> packed) {
    TBitmapList list;
    // Items are appended in stored order, so position k of the bitmap list is item k of the packed
    // list.
    for (const auto& item : ReadItemList(packed)) {
        list.append(DecodeBmp(item.payload));
    }
    return list;
}

std::vector<QByteArray> DecodeWaveList(std::span<const std::uint8_t> packed) {
    std::vector<QByteArray> waves;
    for (const auto& item : ReadItemList(packed)) {
        // The payload's bytes are copied into the QByteArray, read as char.
        waves.emplace_back(reinterpret_cast<const char*>(item.payload.data()),
                           static_cast<qsizetype>(item.payload.size()));
    }
    return waves;
}

TBitmapList LoadImageList(ImageListId id) {
    return loadBuiltIn<TBitmapList>(listOf(id), DecodeImageList);
}

std::vector<QByteArray> LoadWaveList() {
    return loadBuiltIn<std::vector<QByteArray>>(ListId::waves, DecodeWaveList);
}

}  // namespace plendor
