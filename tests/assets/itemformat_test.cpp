// Tests of ItemRecord reading and writing: every field, chunked payloads, damaged items, lists.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "assets/blockcodec.h"
#include "assets/itemformat.h"
#include "tests/assets/blockcheck.h"

namespace plendor {
namespace {

using test::Bytes;

// Four bytes of value, lowest byte first; for example U32(0x0102) gives {0x02, 0x01, 0, 0}.
Bytes U32(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// Joins the parts in the given order, so a test can spell an item out field by field.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Reads one item from the start and fails the test unless the reader stops exactly at the end of
// the data, so a reader that leaves bytes unread is caught.
ItemRecord ReadWhole(const Bytes& data) {
    std::size_t pos = 0;
    ItemRecord item = ReadItem(data, pos);
    EXPECT_EQ(pos, data.size()) << "item did not end where expected";
    return item;
}

// Flags 0x0C carry both an identifier and a payload size. Flags 0x08 carry only the size, so the
// identifier reads as 0. Flags 0x04 carry only the identifier, read as a signed 32-bit value:
// 0xFFFFFFFE comes back as -2, and there is no payload.
TEST(ReadItem, PlainItemsWithAndWithoutIdentifier) {
    const ItemRecord withId = ReadWhole(Cat({{0x0C}, U32(5), U32(3), {'a', 'b', 'c'}}));
    EXPECT_EQ(withId.flags, 0x0C);
    EXPECT_EQ(withId.identifier, 5);
    EXPECT_EQ(withId.payload, (Bytes{'a', 'b', 'c'}));

    const ItemRecord noId = ReadWhole(Cat({{0x08}, U32(1), {'z'}}));
    EXPECT_EQ(noId.identifier, 0);
    EXPECT_EQ(noId.payload, Bytes{'z'});

    const ItemRecord negative = ReadWhole(Cat({{0x04}, U32(0xFFFFFFFE)}));
    EXPECT_EQ(negative.identifier, -2);
    EXPECT_FALSE(negative.hasPayload());
}

// Flag 0x02 adds a description, which comes first: a one-byte length (2) and then its characters.
// The identifier and the payload follow it.
TEST(ReadItem, SkipsTheDescription) {
    const ItemRecord item = ReadWhole(Cat({{0x0E, 2, 'h', 'i'}, U32(9), U32(1), {'p'}}));
    EXPECT_EQ(item.description, "hi");
    EXPECT_EQ(item.identifier, 9);
    EXPECT_EQ(item.payload, Bytes{'p'});
}

// With flag 0x01 the payload size counts a sequence of chunks, each a four-byte length followed by
// one block. The first block yields "ab" and the second sixteen 'c', and the payload is the two
// results joined in chunk order.
TEST(ReadItem, CompressedPayloadJoinsThePiecesOfItsChunks) {
    const Bytes stored{0x80, 'a', 'b'};
    const Bytes run{0x40, 0x80, 0x00, 0x00, 0x00, 0x00, 'c'};
    const Bytes chunks = Cat({U32(stored.size()), stored, U32(run.size()), run});
    const ItemRecord item = ReadWhole(Cat({{0x0D}, U32(7), U32(chunks.size()), chunks}));
    EXPECT_EQ(item.identifier, 7);
    EXPECT_EQ(item.payload, Cat({{'a', 'b'}, Bytes(16, 'c')}));
}

// The first item takes 1 + 4 + 1 = 6 bytes. The lone 0x00 is an item with no fields at all. The
// last item has a payload size of zero, so its payload is present but empty, and the position ends
// at the data's end.
TEST(ReadItem, MovesPastEachItemInTurn) {
    const Bytes two = Cat({{0x08}, U32(1), {'x'}, {0x00}, {0x08}, U32(0)});
    std::size_t pos = 0;
    EXPECT_EQ(ReadItem(two, pos).payload, Bytes{'x'});
    EXPECT_EQ(pos, 6u);
    EXPECT_FALSE(ReadItem(two, pos).hasPayload());
    EXPECT_TRUE(ReadItem(two, pos).payload.empty());
    EXPECT_EQ(pos, two.size());
}

class ReadBadItem : public ::testing::TestWithParam<test::BadInput> {};

// Both the throwing reader and TryReadItem must leave the position at 0 on refusal, and
// TryReadItem's message must contain the same text as the exception.
TEST_P(ReadBadItem, IsRefusedWithItsError) {
    std::size_t pos = 0;
    test::ExpectFormatError([&] { ReadItem(GetParam().bytes, pos); }, GetParam().error);
    EXPECT_EQ(pos, 0u) << "a refused item must not move the position";
    ItemRecord item;
    std::string error;
    EXPECT_FALSE(TryReadItem(GetParam().bytes, pos, item, error));
    EXPECT_THAT(error, ::testing::HasSubstr(GetParam().error));
    EXPECT_EQ(pos, 0u);
}

// The three-byte block that the compressed-payload test shows decoding to "ab".
const Bytes kBlockAB{0x80, 'a', 'b'};

// A declared size of 0xFFFFFFFF with one byte present is reported as truncated. For chunks, a
// total of 8 with only 7 bytes present is truncated, and a total of 6 is overrun by the 4 + 3
// bytes of the first chunk. A total of 9 leaves 2 bytes after the first chunk, too few for a
// four-byte chunk header.
INSTANTIATE_TEST_SUITE_P(
    Damaged, ReadBadItem,
    ::testing::Values(
        test::BadInput{"NoBytes", {}, "truncated item flags"},
        test::BadInput{"ReservedFlag", Cat({{0x18}, U32(0)}),
                       "reserved item flag bits set (flags 0x18)"},
        test::BadInput{"HighReservedFlag", {0x80}, "reserved item flag bits"},
        test::BadInput{"TruncatedDescriptionLength", {0x02}, "truncated description length"},
        test::BadInput{"TruncatedDescription", {0x02, 5, 'a'}, "truncated description"},
        test::BadInput{"TruncatedIdentifier", {0x0C, 1, 0}, "truncated identifier"},
        test::BadInput{"TruncatedPayloadSize", {0x08, 1, 0, 0}, "truncated payload size"},
        test::BadInput{"TruncatedPayload", Cat({{0x08}, U32(4), {1, 2, 3}}), "truncated payload"},
        test::BadInput{"HugePayload", Cat({{0x08}, U32(0xFFFFFFFF), {1}}), "truncated payload"},
        test::BadInput{"TruncatedChunks", Cat({{0x09}, U32(8), U32(3), kBlockAB}),
                       "truncated payload"},
        test::BadInput{"ChunkOverrunsTotal", Cat({{0x09}, U32(6), U32(3), kBlockAB}), "overruns"},
        test::BadInput{"ChunkHeaderOverrunsTotal", Cat({{0x09}, U32(9), U32(3), kBlockAB, {0, 0}}),
                       "chunk header overruns"},
        test::BadInput{"EmptyChunk", Cat({{0x09}, U32(4), U32(0)}), "empty block"},
        test::BadInput{"DamagedBlock", Cat({{0x09}, U32(6), U32(2), {0x40, 0x00}}), "control word"},
        test::BadInput{"UnknownBlock", Cat({{0x09}, U32(5), U32(1), {0x20}}),
                       "unknown block type"}),
    test::NameOf);

// The fixed seed makes the same bytes on every run. About three draws in four give 0, and the rest
// give a value below 4.
Bytes RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& b : bytes) {
        // Few values and long stretches, so the compressor finds work.
        b = static_cast<std::uint8_t>(random() % 8 < 6 ? 0 : random() % 4);
    }
    return bytes;
}

// The list covers plain and compressed payloads, empty ones, and compressed payloads longer than
// one piece, both varied and uniform. It also covers a 255-character description, an item with
// only an identifier, and a default record.
TEST(WriteItem, RoundTripsEveryKindOfItem) {
    ItemRecord described = MakeItem(-7, {1, 2, 3}, false);
    described.flags |= ItemFlag::kDescription;
    described.description = std::string(255, 'd');
    ItemRecord identifierOnly;
    identifierOnly.flags = ItemFlag::kIdentifier;
    identifierOnly.identifier = 123456;
    const std::vector<ItemRecord> items = {
        MakeItem(0, {}, false),
        MakeItem(3, RandomBytes(1000, 1), false),
        MakeItem(1, RandomBytes(1000, 2), true),
        MakeItem(0, {}, true),
        MakeItem(2, RandomBytes(3 * kMaxPieceSize + 5, 3), true),
        MakeItem(2, Bytes(2 * kMaxPieceSize, 0x11), true),
        described,
        identifierOnly,
        ItemRecord{},
    };
    // Each item is written on its own and read back whole. Flags, description, identifier and
    // payload must all survive.
    for (std::size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE("item " + std::to_string(k));
        Bytes stored;
        WriteItem(items[k], stored);
        const ItemRecord back = ReadWhole(stored);
        EXPECT_EQ(back.flags, items[k].flags);
        EXPECT_EQ(back.description, items[k].description);
        EXPECT_EQ(back.identifier, items[k].identifier);
        EXPECT_EQ(back.payload, items[k].payload);
    }
}

// MakeItem gives 0x0C for a nonzero identifier, 0x08 for identifier 0 and 0x0D when compressed. A
// plain item is stored as its flags, a four-byte size and the bytes.
TEST(WriteItem, FlagsOfTheGamesItems) {
    EXPECT_EQ(MakeItem(4, {1}, false).flags, 0x0C);
    EXPECT_EQ(MakeItem(4, {1}, true).flags, 0x0D);
    EXPECT_EQ(MakeItem(0, {1}, false).flags, 0x08);
    Bytes stored;
    WriteItem(MakeItem(0, {9, 8}, false), stored);
    EXPECT_EQ(stored, Cat({{0x08}, U32(2), {9, 8}}));
}

// A payload of 2 * kMaxPieceSize + 100 bytes needs three pieces, so the written item must hold
// exactly three chunks.
TEST(WriteItem, CutsCompressedPayloadsIntoPiecesOfBlocks) {
    const Bytes payload = RandomBytes(2 * kMaxPieceSize + 100, 4);
    Bytes stored;
    WriteItem(MakeItem(1, payload, true), stored);
    EXPECT_EQ(test::ExpectChunksFollowWriterRules(stored, payload), 3u);
}

// The output already holds bytes, so WriteItem must append, and a refused record (reserved flag
// 0x10, or a description of 256 characters) must leave those bytes untouched.
TEST(WriteItem, RefusesWhatCannotBeStoredAndLeavesTheOutputAsItWas) {
    const Bytes before = {7, 7, 7};
    Bytes out = before;
    ItemRecord reserved;
    reserved.flags = 0x10;
    EXPECT_THROW(WriteItem(reserved, out), std::invalid_argument);
    EXPECT_EQ(out, before);
    ItemRecord longText;
    longText.flags = ItemFlag::kDescription;
    longText.description = std::string(256, 'x');
    EXPECT_THROW(WriteItem(longText, out), std::invalid_argument);
    EXPECT_EQ(out, before);
}

// A list is a four-byte item count followed by the items, so a count of zero alone reads as an
// empty list.
TEST(ItemList, RoundTrips) {
    const std::vector<ItemRecord> items = {MakeItem(0, {1}, false), MakeItem(5, Bytes(40, 2), true),
                                           ItemRecord{}};
    const std::vector<ItemRecord> back = ReadItemList(WriteItemList(items));
    ASSERT_EQ(back.size(), items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(back[k].flags, items[k].flags);
        EXPECT_EQ(back[k].payload, items[k].payload);
    }
    EXPECT_TRUE(ReadItemList(U32(0)).empty());
}

// The vector starts with three records, one of them carrying a description. A refused read, an
// accepted read of two items and an accepted empty read must each leave only what the new data
// holds.
TEST(ItemList, ReadingIntoAUsedVectorGivesOnlyTheNewList) {
    // The records left from a longer list, and from a refused one, must not show through.
    std::vector<ItemRecord> items(3, MakeItem(7, Bytes(20, 9), true));
    items[0].flags |= ItemFlag::kDescription;
    items[0].description = "left over";
    std::string error;
    // Refused because the second item's flags 0x08 promise a payload size that is not there.
    ASSERT_FALSE(TryReadItemList(Cat({U32(2), {0x08}, U32(1), {'a'}, {0x08}}), items, error));
    ASSERT_TRUE(
        TryReadItemList(Cat({U32(2), {0x08}, U32(1), {'a'}, {0x04}, U32(3)}), items, error));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].flags, 0x08);
    EXPECT_EQ(items[0].description, "");
    EXPECT_EQ(items[0].identifier, 0);
    EXPECT_EQ(items[0].payload, Bytes{'a'});
    EXPECT_EQ(items[1].flags, 0x04);
    EXPECT_EQ(items[1].identifier, 3);
    EXPECT_TRUE(items[1].payload.empty());
    ASSERT_TRUE(TryReadItemList(U32(0), items, error));
    EXPECT_TRUE(items.empty());
}

// The cases are: two bytes cannot hold the count; a count of 3 with only two one-byte items; the
// second item (numbered 1) lacking its size; and one byte left over after a single item.
TEST(ItemList, DamagedListsAreRefused) {
    const struct {
        Bytes data;
        const char* error;
    } cases[] = {
        {{1, 0}, "truncated item count"},
        {Cat({U32(3), {0x00, 0x00}}), "item count 3 exceeds"},
        {Cat({U32(2), {0x00, 0x08, 0x05}}), "item 1: truncated payload size"},
        {Cat({U32(1), {0x00, 0x00}}), "1 stray bytes after the list"},
    };
    for (const auto& c : cases) {
        test::ExpectFormatError([&] { ReadItemList(c.data); }, c.error);
        std::vector<ItemRecord> items;
        std::string error;
        EXPECT_FALSE(TryReadItemList(c.data, items, error));
        EXPECT_THAT(error, ::testing::HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace plendor
