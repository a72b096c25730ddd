// Tests of the built-in lists: every item at its position with its size, depth and flags, the
// packed payloads equal to the committed files, and the item writer round-tripping every asset.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "assets/imagelists.h"
#include "assets/itemformat.h"
#include "assets/packedlists.h"
#include "assets/tdlgresources.h"
#include "tests/assets/blockcheck.h"

namespace plendor {
namespace {

using test::Bytes;

// Expected BMP properties of one picture; bits is checked against the bits-per-pixel byte of the
// file header.
struct Picture {
    int width;  // 0: any size (a picture no window shows)
    int height;
    int bits = 24;
};

constexpr Picture k50{50, 50};
constexpr Picture kGrey{50, 50, 8};
constexpr Picture kAny{0, 0};

// compressed lists the positions of the items stored compressed; every other item must carry plain
// flags.
struct ImageList {
    ListId id;
    ImageListId imageId;
    std::vector<Picture> items;
    std::vector<int> compressed;
};

// The expected contents of each image list, in stored order. In the bmps list only items 0 and 1
// are compressed.
const std::vector<ImageList>& ImageLists() {
    static const std::vector<ImageList> lists = {
        {ListId::bmps,
         ImageListId::bmps,
         {{220, 54},
          {320, 240},
          {320, 240},
          {320, 50},
          {50, 320},
          k50,
          k50,
          k50,
          k50,
          kGrey,
          k50,
          k50,
          kGrey,
          k50,
          k50,
          kGrey},
         {0, 1}},
        {ListId::btns, ImageListId::btns, std::vector<Picture>(9, k50), {}},
        {ListId::opts,
         ImageListId::opts,
         {k50, k50, k50, k50, k50, kGrey, k50, k50, k50, k50, k50, k50, k50, k50},
         {}},
        {ListId::dlgs,
         ImageListId::dlgs,
         {kAny, {160, 120}, {160, 120}, {100, 75}, kAny, k50,  k50,  k50,  k50,  kAny,
          kAny, kAny,       kAny,       kAny,      kAny, kAny, kAny, kAny, kAny, kAny,
          kAny, k50,        k50,        k50,       k50,  kAny, kAny, kAny},
         {}},
    };
    return lists;
}

// Reads the committed asset file for one position, found under the data directory in a folder
// named after the list. If the file cannot be opened, the test fails and the bytes come back
// empty.
Bytes SourceFile(ListId id, std::size_t position) {
    const auto& list = CatalogueOf(id);
    const auto path = std::filesystem::path(PLENDOR_ASSET_DATA_DIR) / std::string(list.name) /
                      SourceFileName(list, position);
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian 32-bit read. The top byte is widened before its 24-bit shift so the result does
// not go through a signed int.
std::uint32_t U32At(const Bytes& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Flags of a stored item: 0x0D compressed, otherwise 0x0C with an identifier, 0x08 without.
void ExpectGameFlags(const ItemRecord& item, bool compressed) {
    if (compressed) {
        EXPECT_EQ(item.flags, 0x0D);
    } else {
        EXPECT_EQ(item.flags, item.identifier != 0 ? 0x0C : 0x08);
    }
    // Whatever the flags, the identifier flag bit must be set exactly when the identifier is
    // nonzero.
    EXPECT_EQ((item.flags & ItemFlag::kIdentifier) != 0, item.identifier != 0);
}

TEST(ImageLists, EveryItemHasItsSizeDepthAndFlags) {
    for (const auto& expected : ImageLists()) {
        const auto& name = CatalogueOf(expected.id).name;
        SCOPED_TRACE(std::string(name));
        const auto stored = ReadItemList(PackedList(expected.id));
        const TBitmapList list = LoadImageList(expected.imageId);
        ASSERT_EQ(stored.size(), expected.items.size());
        ASSERT_EQ(list.count(), static_cast<int>(expected.items.size()));
        for (std::size_t k = 0; k < expected.items.size(); ++k) {
            SCOPED_TRACE("item " + std::to_string(k));
            const Picture& picture = expected.items[k];
            const ItemRecord& item = stored[k];
            ExpectGameFlags(item, std::count(expected.compressed.begin(), expected.compressed.end(),
                                             static_cast<int>(k)) != 0);
            // 54 bytes is the 14-byte file header plus the 40-byte info header. The bits-per-pixel
            // field sits at offset 28 within them.
            ASSERT_GE(item.payload.size(), 54u);
            EXPECT_EQ(item.payload[0], 'B');
            EXPECT_EQ(item.payload[1], 'M');
            EXPECT_EQ(item.payload[28], picture.bits) << "bits per pixel in the BMP header";
            ASSERT_TRUE(list.isPresent(static_cast<int>(k)));
            const QImage& image = list.item(static_cast<int>(k));
            // A width of 0 marks a picture whose size is not checked.
            if (picture.width != 0) {
                EXPECT_EQ(image.width(), picture.width);
                EXPECT_EQ(image.height(), picture.height);
            }
            // 8-bit pictures must stay indexed after loading, and all others must load at 32 bits
            // per pixel.
            if (picture.bits == 8) {
                EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            } else {
                EXPECT_EQ(image.depth(), 32);
            }
        }
    }
}

// The counts match the lengths given in ImageLists: item 1 of dlgs is 160 x 120 and item 5 of opts
// is an 8-bit picture.
TEST(ImageLists, TDlgResourcesHoldsTheDialogLists) {
    const TDlgResources resources;
    EXPECT_EQ(resources.dlgs().count(), 28);
    EXPECT_EQ(resources.opts().count(), 14);
    EXPECT_EQ(resources.btns.count(), 9);
    EXPECT_EQ(resources.dlgs().item(1).size(), QSize(160, 120));
    EXPECT_EQ(resources.opts().item(5).format(), QImage::Format_Indexed8);
}

// Encodes the image with Qt's BMP writer into memory and returns the file's bytes.
Bytes BmpFile(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "BMP"));
    return Bytes(bytes.begin(), bytes.end());
}

// The default record has no payload, and the third item's four bytes start like a BMP but are far
// too short. Neither becomes a present bitmap, yet the wave list keeps both raw payloads: empty
// and 4 bytes long.
TEST(ImageLists, ItemsWithoutABitmapAreNotPresent) {
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    const Bytes packed = WriteItemList(
        {MakeItem(3, BmpFile(picture), true), ItemRecord{}, MakeItem(0, {'B', 'M', 0, 1}, false)});
    const TBitmapList list = DecodeImageList(packed);
    ASSERT_EQ(list.count(), 3);
    ASSERT_TRUE(list.isPresent(0));
    EXPECT_EQ(list.item(0).size(), QSize(7, 5));
    EXPECT_EQ(list.item(0).pixel(6, 4), QColor(Qt::darkRed).rgb());
    EXPECT_FALSE(list.isPresent(1));
    EXPECT_FALSE(list.isPresent(2));

    const auto waves = DecodeWaveList(packed);
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_TRUE(waves[1].isEmpty());
    EXPECT_EQ(waves[2].size(), 4);
}

// Dropping the last byte truncates the only item, so both decoders must throw rather than return a
// partial list.
TEST(ImageLists, ADamagedListIsRefused) {
    Bytes packed = WriteItemList({MakeItem(1, Bytes(100, 0), true)});
    packed.pop_back();
    EXPECT_THROW(DecodeImageList(packed), ItemFormatError);
    EXPECT_THROW(DecodeWaveList(packed), ItemFormatError);
}

TEST(WaveList, EveryEffectIsEightBitMonoPcmOfItsRateAndLength) {
    const struct {
        std::uint32_t rate;
        double seconds;
    } effects[] = {{11025, 2.30}, {22050, 1.88}, {22050, 0.20}, {22050, 1.48},
                   {11025, 0.03}, {22050, 0.47}, {22050, 0.64}};
    const auto stored = ReadItemList(PackedList(ListId::waves));
    const auto waves = LoadWaveList();
    ASSERT_EQ(stored.size(), 7u);
    ASSERT_EQ(waves.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        SCOPED_TRACE("wave item " + std::to_string(k));
        EXPECT_EQ(stored[k].identifier, static_cast<int>(k));
        ExpectGameFlags(stored[k], false);
        const Bytes& wave = stored[k].payload;
        EXPECT_EQ(waves[k].size(), static_cast<qsizetype>(wave.size()));
        ASSERT_GE(wave.size(), 44u);
        EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 12), "WAVE");
        std::optional<std::size_t> samples;
        // RIFF chunks start at byte 12. Each has an 8-byte header (id and size), and its body is
        // padded to an even length, so a chunk of size 17 advances the position by 8 + 17 + 1 =
        // 26.
        for (std::size_t at = 12; at + 8 <= wave.size();
             at += 8 + U32At(wave, at + 4) + (U32At(wave, at + 4) & 1)) {
            const std::string id(wave.begin() + at, wave.begin() + at + 4);
            if (id == "fmt ") {
                // The fmt body holds the format tag at +8 (1 is PCM), channels at +10, sample rate
                // at +12 and bits per sample at +22.
                EXPECT_EQ(wave[at + 8] | wave[at + 9] << 8, 1) << "PCM";
                EXPECT_EQ(wave[at + 10] | wave[at + 11] << 8, 1) << "one channel";
                EXPECT_EQ(U32At(wave, at + 12), effects[k].rate);
                EXPECT_EQ(wave[at + 22] | wave[at + 23] << 8, 8) << "bits per sample";
            } else if (id == "data") {
                samples = U32At(wave, at + 4);
            }
        }
        ASSERT_TRUE(samples.has_value()) << "no data chunk";
        // For 8-bit mono, the data size in bytes equals the sample count, so dividing it by the
        // rate gives the length in seconds; for example, 11025 Hz for 2.30 s is about 25358 bytes.
        EXPECT_NEAR(static_cast<double>(*samples) / effects[k].rate, effects[k].seconds, 0.01);
    }
}

// Every packed payload must equal, byte for byte, the committed file at its position.
TEST(PackedLists, HoldTheCommittedFilesUnchanged) {
    for (const auto& list : AllLists()) {
        const auto stored = ReadItemList(PackedList(list.id));
        ASSERT_EQ(stored.size(), list.items.size());
        for (std::size_t k = 0; k < stored.size(); ++k) {
            EXPECT_TRUE(stored[k].payload == SourceFile(list.id, k))
                << list.name << " item " << k << " differs from its file";
        }
    }
}

// The stored form of the compressed pictures obeys the writer's rules block by block.
TEST(PackedLists, CompressedItemsFollowTheWriterRules) {
    // Starting at 4 skips the list's item count. The first two items of bmps are its compressed
    // ones, each stored as more than one chunk.
    const auto packed = PackedList(ListId::bmps);
    std::size_t pos = 4;
    for (int k = 0; k < 2; ++k) {
        const std::size_t start = pos;
        const ItemRecord item = ReadItem(packed, pos);
        ASSERT_TRUE(item.isCompressed());
        EXPECT_GT(
            test::ExpectChunksFollowWriterRules(packed.subspan(start, pos - start), item.payload),
            1u);
    }
}

// Every committed asset is written plain and compressed. Each must read back to the same bytes,
// and the reader must consume exactly what the writer produced.
TEST(ItemWriter, RoundTripsEveryAssetPlainAndCompressed) {
    for (const auto& list : AllLists()) {
        for (std::size_t k = 0; k < list.items.size(); ++k) {
            const Bytes file = SourceFile(list.id, k);
            for (const bool compressed : {false, true}) {
                Bytes stored;
                WriteItem(MakeItem(static_cast<int>(k), file, compressed), stored);
                std::size_t pos = 0;
                EXPECT_TRUE(ReadItem(stored, pos).payload == file)
                    << list.name << " item " << k << (compressed ? " compressed" : " plain");
                EXPECT_EQ(pos, stored.size());
            }
        }
    }
}

}  // namespace
}  // namespace plendor
