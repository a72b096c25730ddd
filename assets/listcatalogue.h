// The catalogue of the built-in lists: their names, source files and how each item is stored.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plendor {

// The four image lists and the wave list, in the order their data is packed.
enum class ListId { bmps, btns, opts, dlgs, waves };

struct CatalogueItem {
    std::int32_t identifier;  // 0 leaves the identifier out of the stored item
    bool compressed;
};

struct ListCatalogue {
    ListId id;
    std::string_view name;       // also the folder of its source files
    std::string_view extension;  // of the source files, which are named 00, 01, ... by position
    std::span<const CatalogueItem> items;
};

std::span<const ListCatalogue> AllLists();
const ListCatalogue& CatalogueOf(ListId id);

// The source file of the item at position, e.g. "07.bmp", in the list's folder.
std::string SourceFileName(const ListCatalogue& list, std::size_t position);

}  // namespace plendor
