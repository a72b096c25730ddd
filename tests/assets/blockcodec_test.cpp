// Tests of the compressed-block codec: expanding hand-made blocks, refusing damaged ones, and
// writing blocks that expand back and follow the writer's rules.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "assets/blockcodec.h"
#include "tests/assets/blockcheck.h"

namespace plendor {
namespace {

using test::Bytes;

Bytes Expand(const Bytes& block) {
    Bytes out;
    ExpandBlock(block, out);
    return out;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(ExpandBlock, StoredBlockIsItsRemainingBytes) {
    EXPECT_EQ(Expand({0x80, 0x40, 0x00, 0xFF}), (Bytes{0x40, 0x00, 0xFF}));
    EXPECT_EQ(Expand({0x80}), Bytes{});
    Bytes largest(kMaxPieceSize + 1, 7);
    largest[0] = kStoredBlock;
    EXPECT_EQ(Expand(largest).size(), kMaxPieceSize);
}

TEST(ExpandBlock, AppendsToWhatIsAlreadyThere) {
    Bytes out = Text("ab");
    ExpandBlock(Bytes{0x80, 'c'}, out);
    ExpandBlock(Bytes{0x40, 0x00, 0x00, 'd'}, out);
    EXPECT_EQ(out, Text("abcd"));
}

TEST(ExpandBlock, RunItems) {
    // Count bytes 0, 0: the byte 16 times; 0x0F, 0xFF: the longest run, 4111 bytes.
    EXPECT_EQ(Expand({0x40, 0x80, 0x00, 0x00, 0x00, 0x00, 'x'}), Bytes(16, 'x'));
    EXPECT_EQ(Expand({0x40, 0x80, 0x00, 0x00, 0x01, 0x02, 'y'}), Bytes(16 + 0x0102, 'y'));
    EXPECT_EQ(Expand({0x40, 0x80, 0x00, 0x00, 0x0F, 0xFF, 'z'}), Bytes(kMaxRunLength, 'z'));
}

TEST(ExpandBlock, CopyItems) {
    // 'a' 'b', then 5 bytes from 2 back: the copy overlaps what it writes and repeats it.
    EXPECT_EQ(Expand({0x40, 0x20, 0x00, 'a', 'b', 0x00, 0x22}), Text("abababa"));
    // Offset 1, the longest copy: 18 bytes of the last one.
    EXPECT_EQ(Expand({0x40, 0x40, 0x00, 'q', 0x00, 0x1F}), Bytes(19, 'q'));
    // Offset b0*16 + (b1 >> 4): 0x01, 0x20 reaches 18 back, copying 3 bytes.
    Bytes block{0x40, 0x00, 0x00};
    const Bytes text = Text("0123456789abcdefgh");
    block.insert(block.end(), text.begin(), text.begin() + 16);
    block.insert(block.end(), {0x20, 0x00, 'g', 'h', 0x01, 0x20});
    EXPECT_EQ(Expand(block), Concat({text, Text("012")}));
}

// Every reach and length of a copy, with room to spare after it: a copy reaching less far back
// than it is long repeats the bytes it has just written, whichever way it is done.
TEST(ExpandBlock, CopiesOfEveryReachAndLengthRepeatWhatTheyReach) {
    for (std::size_t offset = 1; offset <= 20; ++offset) {
        for (std::size_t length = kMinCopyLength; length <= kMaxCopyLength; ++length) {
            Bytes block{0x40};
            Bytes expected;
            for (int word = 0; word < 2; ++word) {
                block.insert(block.end(), {0x00, 0x00});
                for (int k = 0; k < 16; ++k) {
                    expected.push_back(static_cast<std::uint8_t>(expected.size() * 7 + 1));
                    block.push_back(expected.back());
                }
            }
            block.insert(block.end(), {0x80, 0x00, static_cast<std::uint8_t>(offset >> 4),
                                       static_cast<std::uint8_t>((offset & 15) << 4 |
                                                                 (length - kMinCopyLength))});
            for (std::size_t k = 0; k < length; ++k) {
                expected.push_back(expected[expected.size() - offset]);
            }
            block.insert(block.end(), 15, 'z');
            expected.insert(expected.end(), 15, 'z');
            EXPECT_EQ(Expand(block), expected) << "offset " << offset << ", length " << length;
        }
    }
}

TEST(ExpandBlock, SpareControlBitsAtTheEndAreIgnored) {
    // Only the first two of the sixteen items exist; the set bits after them are spare.
    EXPECT_EQ(Expand({0x40, 0x3F, 0xFF, 'o', 'k'}), Text("ok"));
}

TEST(ExpandBlock, SecondControlWordFollowsSixteenItems) {
    // The first word marks only item 15 as a copy (its high byte comes first), the second word
    // marks its item 0 as a copy and item 1 as a literal.
    const Bytes letters = Text("ABCDEFGHIJKLMNO");
    const Bytes block = Concat({{0x40, 0x00, 0x01},
                                letters,
                                {0x00, 0xF0},  // copy 3 from 15 back: "ABC"
                                {0x80, 0x00},
                                {0x00, 0x30},  // copy 3 from 3 back: "ABC"
                                Text("!")});
    EXPECT_EQ(Expand(block), Concat({letters, Text("ABCABC!")}));
}

class ExpandBadBlock : public ::testing::TestWithParam<test::BadInput> {};

TEST_P(ExpandBadBlock, IsRefusedWithItsError) {
    Bytes out{'x'};
    test::ExpectFormatError([&] { ExpandBlock(GetParam().bytes, out); }, GetParam().error);
    EXPECT_EQ(out, Bytes{'x'}) << "a refused block must leave the output as it was";
    std::string error;
    EXPECT_FALSE(TryExpandBlock(GetParam().bytes, out, error));
    EXPECT_THAT(error, ::testing::HasSubstr(GetParam().error));
    EXPECT_EQ(out, Bytes{'x'});
}

// Longest runs under a given first control word.
Bytes Runs(int count, std::uint8_t controlHigh, std::uint8_t controlLow) {
    Bytes block{0x40, controlHigh, controlLow};
    for (int k = 0; k < count; ++k) {
        block.insert(block.end(), {0x00, 0x0F, 0xFF, 0x55});
    }
    return block;
}

Bytes LiteralsThen(Bytes tail) {
    Bytes block{0x40, 0x00, 0x00};
    block.insert(block.end(), 16, '.');
    block.insert(block.end(), tail.begin(), tail.end());
    return block;
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, ExpandBadBlock,
    ::testing::Values(
        test::BadInput{"Empty", {}, "empty block"},
        test::BadInput{"UnknownType", {0x41, 0x00, 0x00}, "unknown block type 0x41"},
        test::BadInput{"ZeroType", {0x00}, "unknown block type 0x00"},
        test::BadInput{"CopyWithNothingWritten", {0x40, 0x80, 0x00, 0x00, 0x10}, "copy reaches 1"},
        test::BadInput{"CopyBeforeStart", {0x40, 0x40, 0x00, 'a', 0x00, 0x20}, "copy reaches 2"},
        test::BadInput{
            "LongestReachTooFar", {0x40, 0x40, 0x00, 'a', 0xFF, 0xF0}, "copy reaches 4095"},
        test::BadInput{"TruncatedCopy", {0x40, 0x80, 0x00, 0x01}, "truncated copy item"},
        test::BadInput{"TruncatedRun", {0x40, 0x80, 0x00, 0x00, 0x00, 0x05}, "truncated run item"},
        test::BadInput{"TruncatedFirstControlWord", {0x40, 0x00}, "truncated control word"},
        test::BadInput{"TruncatedSecondControlWord", LiteralsThen({0x00}),
                       "truncated control word"},
        test::BadInput{"StoredPieceTooLong", Bytes(kMaxPieceSize + 2, 0x80), "more than 32781"},
        test::BadInput{"RunsPastTheLimit", Runs(8, 0xFF, 0xFF), "more than 32781"},
        // Seven longest runs and one of 4002 bytes, then a copy of 3: one byte too many.
        test::BadInput{"CopyPastTheLimit",
                       Concat({Runs(7, 0xFF, 0x80), {0x00, 0x0F, 0x92, 0x55, 0x00, 0x10}}),
                       "more than 32781"}),
    test::NameOf);

TEST(ExpandBlock, RunsUpToTheLimitAreAccepted) {
    // Seven longest runs and one of 4004 bytes fill a piece exactly.
    Bytes block = Runs(7, 0xFF, 0xFF);
    block.insert(block.end(), {0x00, 0x0F, 0x94, 0x55});
    EXPECT_EQ(Expand(block).size(), kMaxPieceSize);
}

Bytes RandomBytes(std::size_t size, unsigned seed, int alphabet = 256) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, alphabet - 1);
    Bytes bytes(size);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(byte(random));
    }
    return bytes;
}

// A mixture like a picture: runs of every length, repeats near and far, noise between them.
Bytes PictureLike(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes;
    while (bytes.size() < size) {
        switch (random() % 4) {
            case 0:
                bytes.insert(bytes.end(), random() % 5000 + 1, static_cast<std::uint8_t>(random()));
                break;
            case 1:
                if (!bytes.empty()) {
                    const std::size_t back =
                        random() % std::min<std::size_t>(bytes.size(), 5000) + 1;
                    const std::size_t length = random() % 40 + 1;
                    for (std::size_t k = 0; k < length; ++k) {
                        bytes.push_back(bytes[bytes.size() - back]);
                    }
                }
                break;
            default: {
                const Bytes noise = RandomBytes(random() % 30, random(), 4);
                bytes.insert(bytes.end(), noise.begin(), noise.end());
            }
        }
    }
    bytes.resize(size);
    return bytes;
}

TEST(CompressBlock, RoundTripsAndFollowsTheWriterRules) {
    const std::vector<Bytes> pieces = {
        {},
        {42},
        Bytes(15, 9),
        Bytes(16, 9),
        Bytes(4095, 1),
        Bytes(4096, 1),
        Bytes(4111, 1),
        Bytes(kMaxPieceSize, 0),
        Text("abcabcabcabcabcabcabcabcabcabcabcabc"),
        RandomBytes(3000, 1, 3),
        PictureLike(kMaxPieceSize, 2),
        PictureLike(20000, 3),
        PictureLike(777, 4),
    };
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const Bytes block = CompressBlock(pieces[k]);
        EXPECT_EQ(Expand(block), pieces[k]);
        test::ExpectWriterRules(pieces[k], block);
    }
}

TEST(CompressBlock, RunsAroundTheStepsOfTheByteComparison) {
    // The writer tells a run from the byte where the shortest one ends, then compares 64 and
    // eight bytes at a time: runs just short of, at and past those sizes, between other bytes
    // and at the end of the piece.
    for (const std::size_t length : {15, 16, 17, 23, 24, 25, 63, 64, 65, 66, 80, 129}) {
        for (const bool atEnd : {false, true}) {
            SCOPED_TRACE("run of " + std::to_string(length) + (atEnd ? " at the end" : ""));
            Bytes piece = Concat({Text("xy"), Bytes(length, 'r'), atEnd ? Bytes{} : Text("zq")});
            const Bytes block = CompressBlock(piece);
            ASSERT_EQ(block[0], kCompressedBlock);
            EXPECT_EQ(Expand(block), piece);
            test::ExpectWriterRules(piece, block);
        }
    }
}

TEST(CompressBlock, StoresWhatDoesNotCompress) {
    for (const std::size_t size : {1, 2, 100, 32781}) {
        const Bytes piece = RandomBytes(size, static_cast<unsigned>(size));
        const Bytes block = CompressBlock(piece);
        ASSERT_EQ(block.size(), size + 1);
        EXPECT_EQ(block[0], kStoredBlock);
        EXPECT_EQ(Expand(block), piece);
    }
}

TEST(CompressBlock, CompressesRunsAndRepeats) {
    const Bytes block = CompressBlock(Bytes(kMaxPieceSize, 0xAA));
    EXPECT_EQ(block[0], kCompressedBlock);
    EXPECT_LT(block.size(), 60u);
    EXPECT_LT(CompressBlock(PictureLike(kMaxPieceSize, 5)).size(), kMaxPieceSize / 2);
}

TEST(AppendBlock, AppendsTheBlockAfterWhatIsThere) {
    // One piece that compresses and one that is stored: the writer gives up on the compressed
    // form of that one midway and must leave what was there before.
    const Bytes compressible(100, 3);
    const Bytes noise = RandomBytes(100, 5);
    ASSERT_EQ(CompressBlock(compressible)[0], kCompressedBlock);
    ASSERT_EQ(CompressBlock(noise)[0], kStoredBlock);
    for (const Bytes& piece : {compressible, noise}) {
        Bytes out = Text("head");
        AppendBlock(piece, out);
        EXPECT_EQ(out, Concat({Text("head"), CompressBlock(piece)}));
    }
}

TEST(CompressBlock, RefusesAnOversizePiece) {
    EXPECT_THROW(CompressBlock(Bytes(kMaxPieceSize + 1, 0)), std::invalid_argument);
}

}  // namespace
}  // namespace plendor
