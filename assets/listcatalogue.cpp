// The catalogue of the built-in lists. Items are fetched by position; identifiers only group the
// pictures of one control, and pictures no window shows carry none.
#include "assets/listcatalogue.h"

#include <array>

namespace plendor {

namespace {

constexpr CatalogueItem plain(std::int32_t identifier) {
    return {identifier, false};
}

// Digit strip, wood tiles, sticks, then the faces of RabbitBtn, StartBtn, PauseBtn and
// HighScoreBtn. The two largest pictures with the least detail are stored compressed.
constexpr std::array kBmps = {CatalogueItem{1, true},
                              CatalogueItem{2, true},
                              plain(3),
                              plain(4),
                              plain(4),
                              plain(5),
                              plain(5),
                              plain(6),
                              plain(6),
                              plain(6),
                              plain(7),
                              plain(7),
                              plain(7),
                              plain(8),
                              plain(8),
                              plain(8)};
// Blank, then ExitBtn, InfoBtn, RulesBtn, OptionBtn.
constexpr std::array kBtns = {plain(0), plain(1), plain(1), plain(2), plain(2),
                              plain(3), plain(3), plain(4), plain(4)};
// Blank, TongueBtn, MusicBtn, SoundBtn; the pictures no control shows have no identifier.
constexpr std::array kOpts = {plain(0), plain(1), plain(1), plain(2), plain(2), plain(2), plain(3),
                              plain(0), plain(3), plain(0), plain(0), plain(0), plain(0), plain(0)};
// Blank, granite tiles, emblem, unused, OK and Cancel faces, twelve unused, the language faces,
// three unused.
constexpr std::array kDlgs = {plain(0), plain(1), plain(2), plain(3), plain(0), plain(4), plain(4),
                              plain(5), plain(5), plain(0), plain(0), plain(0), plain(0), plain(0),
                              plain(0), plain(0), plain(0), plain(0), plain(0), plain(0), plain(0),
                              plain(6), plain(6), plain(7), plain(7), plain(0), plain(0), plain(0)};
// Wave item k has identifier k.
constexpr std::array kWaves = {plain(0), plain(1), plain(2), plain(3),
                               plain(4), plain(5), plain(6)};

constexpr std::array<ListCatalogue, 5> kLists = {{
    {ListId::bmps, "bmps", "bmp", kBmps},
    {ListId::btns, "btns", "bmp", kBtns},
    {ListId::opts, "opts", "bmp", kOpts},
    {ListId::dlgs, "dlgs", "bmp", kDlgs},
    {ListId::waves, "waves", "wav", kWaves},
}};

}  // namespace

std::span<const ListCatalogue> AllLists() {
    return kLists;
}

const ListCatalogue& CatalogueOf(ListId id) {
    return kLists[static_cast<std::size_t>(id)];
}

std::string SourceFileName(const ListCatalogue& list, std::size_t position) {
    return (position < 10 ? "0" : "") + std::to_string(position) + "." +
           std::string(list.extension);
}

}  // namespace plendor
