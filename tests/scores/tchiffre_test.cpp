// TChiffre: reference encodings, reversibility, key handling and the bytes it leaves alone.
#include "scores/tchiffre.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace plendor {
namespace {

// Concatenates unit the given number of times; zero or fewer gives empty text.
std::string repeated(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

// Computed with exact rational arithmetic by scramble_vectors.py, which does not share any code
// with the scrambler; they hold on every processor.
const struct {
    // One vector: the key, the plain text as unit repeated times, and the expected encoding.
    int32_t key;
    const char* unit;
    int times;
    const char* encoded;
} kVectors[] = {
    {47291, "512,Mr. Brain", 1, "GPd,VV. 6vZmI"},
    {47291, "0,Mr. Brain", 1, "B,xe. kyVmm"},
    {47291, "-17,A,B", 1, "-Pi,J,k"},
    {47291, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 1,
     "LZn0NtpODNJPrFmSmLYvGfm5umck5dssQul4tgLpN6KZgPgwrkfkImRQzSz2gf"},
    {47291, "A", 120,
     "LYlxJojH5E9Ef2YDW4GcwKQiWNCJdAONuNDVJ5jCjResygwB5xrvSvZX5X35ig5xCuCF7yL1B7EBDsZsBXQddWkMGq0KK"
     "mATrfx5j8iyJWqJE2DxnbzmWapk"},
    {1, "A", 60, "TeMpTTm4Q1ffVQD2VIB670FNxXPUzYWGdSlIgryI5tOL1WW99k3xtedwzSa3"},
    {2, "Zz9", 20, "CpEC3jppGYfiJXpfBOTVKUoYalkQ08i4zYjQwj6BP8zhIUxQoGj0RItkn6PD"},
    {355, "A", 60, "AJ0zZBHhoEOHfiVqKjNGhlCa9uL4UGiiBI6gdFcOX7ADxy3bxH4cDjQ74p1p"},
    {123456789, "1234,Hello World", 1, "T0Tl,xxG1r V1dU3"},
    {2147482863, "A", 60, "rMfz9VgCtEnVRhu6XbjtMAlXmhFn5fYYWh5NpAcmXixThZQo8GcYLFlRSNYk"},
    {2147482862, "A", 60, "X0lCxHK9rKe9RBGxhS8vCtSkQWGmFTCQUz3GjP751U4VQxKiyG4C3afKt3OF"},
    {1048576, "A", 60, "GCClrisxgsQDDA0Yk6Dwh8hiXKzWhJhznRYnJe2lSDVViOBn7sZ4SFzNTrPq"},
    // Longer than the amounts the scrambler works out in advance.
    {47291, "Zz9,", 80,
     "kNk,idi,U38,4rX,vtF,L9P,vCB,2zN,JCC,iui,8Gd,NVv,Umq,rkY,UM2,7V4,bjB,WnK,awD,chY,aMP,2Lj,ffz,"
     "jb9,GUw,8xh,iLp,drC,CQy,vPo,HEe,rF8,sr2,nej,8J3,Xfy,zoO,WAt,KBu,fyP,x6O,sP0,NVw,tZC,IIa,CBO,"
     "klh,Q2z,zHW,HXB,zD4,Vph,rrM,rzi,z2p,79b,xVE,FjA,cRt,adk,RkX,xrH,vdj,IAq,jFc,zL9,Hfh,y3q,TRM,"
     "NnW,ZJJ,B6K,UJu,ekl,HAb,oIV,7F2,D2l,LPl,Bgj,"},
};

// Each vector is checked both ways: Encode gives the stored text and Decode restores the plain
// one.
TEST(TChiffre, MatchesReferenceEncodings) {
    for (const auto& v : kVectors) {
        const TChiffre chiffre("", v.key);
        const std::string text = repeated(v.unit, v.times);
        EXPECT_EQ(chiffre.Encode(text), v.encoded) << "key " << v.key;
        EXPECT_EQ(chiffre.Decode(v.encoded), text) << "key " << v.key;
    }
}

TEST(TChiffre, DefaultAlphabetAndKey) {
    const TChiffre chiffre;
    // Upper-case letters, then lower-case ones, then digits: 62 characters.
    EXPECT_EQ(chiffre.alphabet(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(chiffre.key(), 47291);
}

// Texts with no alphabet character pass unchanged both ways, including bytes of 0x80 and up and an
// embedded NUL, which the length-3 constructor keeps in the string.
TEST(TChiffre, TextsWithoutAlphabetCharactersPassUnchanged) {
    const TChiffre chiffre;
    const std::string texts[] = {"",
                                 ",",
                                 "-,",
                                 " ,-;#=\\\"'",
                                 "\xc3\xa4\xc3\xb6\xc3\x9f\xff\x80",
                                 std::string("\0\x01\x7f", 3)};
    for (const auto& text : texts) {
        EXPECT_EQ(chiffre.Encode(text), text);
        EXPECT_EQ(chiffre.Decode(text), text);
    }
}

TEST(TChiffre, RoundTripKeepsLengthAndOtherBytesInPlace) {
    // The fixed seed repeats the same texts on every run, over keys of both signs and the
    // extremes.
    std::mt19937 rng(4711);
    const int32_t keys[] = {0, 1, -1, 355, 47291, -123456, INT32_MAX, INT32_MIN};
    for (const int32_t key : keys) {
        const TChiffre chiffre("", key);
        for (int i = 0; i < 300; ++i) {
            // Lengths 0 to 39, bytes 0 to 255.
            std::string text(rng() % 40, '\0');
            for (char& c : text)
                c = static_cast<char>(rng() % 256);
            const std::string encoded = chiffre.Encode(text);
            ASSERT_EQ(encoded.size(), text.size());
            for (size_t p = 0; p < text.size(); ++p) {
                const bool inAlphabet = chiffre.alphabet().find(text[p]) != std::string::npos;
                // An alphabet character encodes to an alphabet character, and any other byte stays
                // where it is.
                ASSERT_EQ(chiffre.alphabet().find(encoded[p]) != std::string::npos, inAlphabet);
                if (!inAlphabet) {
                    ASSERT_EQ(encoded[p], text[p]);
                }
            }
            ASSERT_EQ(chiffre.Decode(encoded), text) << "key " << key;
            // Encode also undoes Decode, so both are one-to-one on texts of each length.
            ASSERT_EQ(chiffre.Encode(chiffre.Decode(text)), text) << "key " << key;
        }
    }
}

TEST(TChiffre, RepeatedLetterEncodesToVaryingLetters) {
    const std::string encoded = TChiffre().Encode(std::string(30, 'e'));
    // Thirty equal letters giving more than ten distinct ones shows that the substitution changes
    // from position to position.
    EXPECT_GT(std::set<char>(encoded.begin(), encoded.end()).size(), 10u) << encoded;
}

TEST(TChiffre, SameTextSameResultEveryTime) {
    const TChiffre chiffre;
    const std::string text = "512,Mr. Brain";
    const std::string first = chiffre.Encode(text);
    // Encoding keeps no state between calls.
    EXPECT_EQ(chiffre.Encode(text), first);
    EXPECT_EQ(chiffre.Decode(first), text);
    EXPECT_EQ(chiffre.Decode(first), text);
}

TEST(TChiffre, KeyNormalisation) {
    const struct {
        // Worked numbers from the table: 0 becomes 47291, a negative key becomes its absolute
        // value, and anything above 2147482863 clamps to it, INT32_MIN included.
        int32_t given, key;
    } cases[] = {
        {0, 47291},
        {47291, 47291},
        {-47291, 47291},
        {5, 5},
        {-5, 5},
        {2147482863, 2147482863},
        {-2147482863, 2147482863},
        {2147482864, 2147482863},
        {INT32_MAX, 2147482863},
        {-INT32_MAX, 2147482863},
        {INT32_MIN, 2147482863},  // its absolute value does not fit in 32 bits
    };
    const std::string text = "1234,Some Name 09azAZ";
    for (const auto& c : cases) {
        const TChiffre given("", c.given);
        EXPECT_EQ(given.key(), c.key) << c.given;
        // A key encodes exactly as the key it normalises to.
        EXPECT_EQ(given.Encode(text), TChiffre("", c.key).Encode(text)) << c.given;
        EXPECT_EQ(given.Decode(given.Encode(text)), text) << c.given;
    }
}

TEST(TChiffre, DifferentKeysGiveDifferentRows) {
    const std::string text = "512,Mr. Brain";
    EXPECT_NE(TChiffre("", 1).Encode(text), TChiffre("", 2).Encode(text));
    // The default scrambler changes this text.
    EXPECT_NE(TChiffre().Encode(text), text);
}

TEST(TChiffre, OwnAlphabetRotatesOnlyItsCharacters) {
    const TChiffre chiffre("abc", 47291);
    const std::string text = "aaaaaaaaaaaaaaaaaaaaXYZ,bc";
    const std::string encoded = chiffre.Encode(text);
    // The first twenty output characters all lie within the alphabet, and the unchanged part
    // starts at 20.
    EXPECT_EQ(encoded.find_first_not_of("abc"), 20u);
    EXPECT_EQ(encoded.substr(20, 4), "XYZ,");
    EXPECT_NE(encoded.substr(0, 20), text.substr(0, 20));
    EXPECT_EQ(chiffre.Decode(encoded), text);
    // A one-letter alphabet has nothing to rotate to.
    EXPECT_EQ(TChiffre("x", 9).Encode("xxxx"), "xxxx");
}

}  // namespace
}  // namespace plendor
