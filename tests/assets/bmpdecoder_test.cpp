// Tests of the BMP decoder: the same images as Qt's reader for every built-in picture and for the
// edge cases of the kinds it decodes, and every other or damaged file left to Qt's reader.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/bmpdecoder.h"
#include "assets/itemformat.h"
#include "assets/packedlists.h"
#include "tests/assets/sameimage.h"

namespace plendor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::SameImage;

void Put(Bytes& file, std::size_t at, std::uint32_t value, int bytes = 4) {
    for (int k = 0; k < bytes; ++k) {
        file[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
    }
}

// A BMP with a Windows 3.x header and varied pixel bytes. used is the header's count of palette
// entries (0: all 2^bits of them, for up to 8 bits).
Bytes MakeBmp(int width, int height, int bits, std::uint32_t used = 0) {
    const std::uint32_t colours = bits > 8 ? 0 : used != 0 ? used : 1u << bits;
    const std::uint32_t stride = (width * bits + 31) / 32 * 4;
    const std::uint32_t rowsAt = 54 + 4 * colours;
    Bytes file(rowsAt + stride * static_cast<std::uint32_t>(height < 0 ? -height : height));
    file[0] = 'B';
    file[1] = 'M';
    Put(file, 2, static_cast<std::uint32_t>(file.size()));
    Put(file, 10, rowsAt);
    Put(file, 14, 40);
    Put(file, 18, static_cast<std::uint32_t>(width));
    Put(file, 22, static_cast<std::uint32_t>(height));
    Put(file, 26, 1, 2);
    Put(file, 28, static_cast<std::uint32_t>(bits), 2);
    Put(file, 38, 2835);
    Put(file, 42, 3780);
    Put(file, 46, used);
    for (std::size_t k = 54; k < file.size(); ++k) {
        file[k] = static_cast<std::uint8_t>(k * 37 + 11);
    }
    return file;
}

Bytes With(Bytes file, std::size_t at, std::uint32_t value, int bytes = 4) {
    Put(file, at, value, bytes);
    return file;
}

Bytes Cut(Bytes file, std::size_t size) {
    file.resize(size);
    return file;
}

// The file with gap spare bytes between the palette and the rows, the offset pointing past them.
Bytes WithGap(Bytes file, std::uint32_t gap) {
    const std::uint32_t rowsAt = file[10] | file[11] << 8;
    file.insert(file.begin() + rowsAt, gap, 0xEE);
    return With(file, 10, rowsAt + gap);
}

TEST(BmpDecoder, EveryBuiltInPictureIsDecodedHereAsQtReadsIt) {
    for (const ListId id : {ListId::bmps, ListId::btns, ListId::opts, ListId::dlgs}) {
        const auto items = ReadItemList(PackedList(id));
        for (std::size_t k = 0; k < items.size(); ++k) {
            SCOPED_TRACE(std::string(CatalogueOf(id).name) + " item " + std::to_string(k));
            const QImage image = DecodePlainBmp(items[k].payload);
            ASSERT_FALSE(image.isNull());
            EXPECT_TRUE(SameImage(image, ReadBmpWithQt(items[k].payload)));
        }
    }
}

struct BmpCase {
    const char* name;
    Bytes file;
};

std::string NameOf(const ::testing::TestParamInfo<BmpCase>& info) {
    return info.param.name;
}

// Files of the kinds decoded here, at their edges: each gives Qt's image.
class PlainBmp : public ::testing::TestWithParam<BmpCase> {};

TEST_P(PlainBmp, IsDecodedHereAsQtReadsIt) {
    const Bytes& file = GetParam().file;
    const QImage image = DecodePlainBmp(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(SameImage(image, ReadBmpWithQt(file)));
    EXPECT_TRUE(SameImage(DecodeBmp(file), image));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PlainBmp,
    ::testing::Values(
        BmpCase{"OnePixel", MakeBmp(1, 1, 24)}, BmpCase{"RowsPadded", MakeBmp(5, 3, 24)},
        BmpCase{"TopDown", MakeBmp(5, -3, 24)}, BmpCase{"Palette", MakeBmp(7, 3, 8)},
        BmpCase{"ShortPalette", MakeBmp(6, 2, 8, 16)}, BmpCase{"PaletteTopDown", MakeBmp(7, -2, 8)},
        BmpCase{"GapBeforeRows", WithGap(MakeBmp(5, 3, 24), 9)},
        BmpCase{"GapAfterPalette", WithGap(MakeBmp(3, 2, 8, 2), 4)},
        BmpCase{"BytesAfterRows", Cut(MakeBmp(5, 3, 24), 54 + 3 * 16 + 7)},
        BmpCase{"NoResolution", With(With(MakeBmp(2, 2, 24), 38, 0), 42, 0)},
        BmpCase{"LongRow", MakeBmp(16384, 1, 24)}, BmpCase{"TallColumn", MakeBmp(1, -16384, 8, 1)}),
    NameOf);

// Files of other kinds, and damaged ones: not decoded here, but by Qt's reader, whose image
// DecodeBmp gives. A null image where Qt's reader refuses the file.
struct OtherCase {
    const char* name;
    Bytes file;
    bool qtRefuses;
};

class OtherBmp : public ::testing::TestWithParam<OtherCase> {};

TEST_P(OtherBmp, IsLeftToQtsReader) {
    const Bytes& file = GetParam().file;
    EXPECT_TRUE(DecodePlainBmp(file).isNull());
    const QImage image = DecodeBmp(file);
    const QImage byQt = ReadBmpWithQt(file);
    EXPECT_EQ(image.isNull(), GetParam().qtRefuses);
    EXPECT_EQ(byQt.isNull(), GetParam().qtRefuses);
    EXPECT_EQ(image.size(), byQt.size());
    EXPECT_EQ(image.format(), byQt.format());
}

std::string OtherNameOf(const ::testing::TestParamInfo<OtherCase>& info) {
    return info.param.name;
}

const Bytes kRgb = MakeBmp(5, 3, 24);
const Bytes kIndexed = MakeBmp(4, 3, 8, 16);

INSTANTIATE_TEST_SUITE_P(
    KindsAndFaults, OtherBmp,
    ::testing::Values(
        OtherCase{"Empty", {}, true}, OtherCase{"HeaderCutShort", Cut(kRgb, 30), true},
        OtherCase{"NoPixels", Cut(kRgb, 54), true},
        OtherCase{"NotBm", With(kRgb, 0, 'B' | 'A' << 8, 2), true},
        OtherCase{"LastRowCutShort", Cut(kRgb, kRgb.size() - 1), false},
        OtherCase{"PaletteCutShort", Cut(kIndexed, 60), true},
        OtherCase{"OffsetPastTheEnd", With(kRgb, 10, 5000), false},
        OtherCase{"OffsetBeyondAnyFile", With(kRgb, 10, 0xFFFFFFF0), false},
        OtherCase{"OffsetInsideTheHeader", With(kRgb, 10, 20), false},
        OtherCase{"OffsetInsideThePalette", With(kIndexed, 10, 60), false},
        OtherCase{"ZeroWidth", With(kRgb, 18, 0), true},
        OtherCase{"ZeroHeight", With(kRgb, 22, 0), true},
        OtherCase{"NegativeWidth", With(kRgb, 18, static_cast<std::uint32_t>(-5)), true},
        OtherCase{"LowestHeight", With(kRgb, 22, static_cast<std::uint32_t>(INT_MIN)), true},
        OtherCase{"HugeSides", With(With(kRgb, 18, INT_MAX), 22, INT_MAX), true},
        // 65536 x 65537 wraps to 65536 pixels in 32 bits.
        OtherCase{"AreaWrapsIn32Bits", With(With(kRgb, 18, 65536), 22, 65537), true},
        OtherCase{"RowsWrapIn32Bits", With(With(kRgb, 18, 0x40000000), 22, 1), true},
        OtherCase{"TooManyColours", With(kIndexed, 46, 257), true},
        OtherCase{"TwoPlanes", With(kRgb, 26, 2, 2), true},
        OtherCase{"ThreeBits", With(kRgb, 28, 3, 2), true},
        OtherCase{"OneBit", MakeBmp(9, 3, 1), false},
        OtherCase{"FourBits", MakeBmp(9, 3, 4), false},
        OtherCase{"SixteenBits", MakeBmp(5, 3, 16), false},
        OtherCase{"ThirtyTwoBits", MakeBmp(5, 3, 32), false},
        OtherCase{"RunLengthCoded", With(kIndexed, 30, 1), false},
        OtherCase{"BitFieldsFor24Bits", With(kRgb, 30, 3), true},
        OtherCase{"OldHeader", With(kRgb, 14, 12), true},
        OtherCase{"Version4Header", With(kRgb, 14, 108), true}),
    OtherNameOf);

}  // namespace
}  // namespace plendor
