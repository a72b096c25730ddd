// Tests of the word-at-a-time text scans: each must find what a byte-by-byte loop finds.
#include "platform/textscan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace plendor::textscan {
namespace {

struct ScanCase {
    const char* name;
    uint64_t (*test)(uint64_t);
    std::function<bool(unsigned char)> stops;
};

uint64_t IsBackslash(uint64_t word) {
    return ByteIs(word, '\\');
}

// Every byte value at every place of texts up to two words and a bit long, behind bytes that do
// not stop, and with a second stopping byte after it: borrows and carries out of the first must
// not move the place found, and the padding of the last word must not count.
TEST(TextScanTest, ScansFindTheFirstStoppingByteAnywhereInAWord) {
    const ScanCase cases[] = {
        {"NotAscii", NotAscii, [](unsigned char c) { return c >= 0x80; }},
        {"NotPrintableAscii", NotPrintableAscii,
         [](unsigned char c) { return c < 0x20 || c >= 0x7F; }},
        {"ByteIs", IsBackslash, [](unsigned char c) { return c == '\\'; }},
    };
    for (const ScanCase& c : cases) {
        for (size_t size = 0; size <= 19; ++size) {
            for (size_t at = 0; at < size; ++at) {
                for (int value = 0; value < 256; ++value) {
                    std::string text(size, 'a');
                    text[at] = static_cast<char>(value);
                    if (at + 1 < size)
                        text[at + 1] = '\x80';
                    const char* const begin = text.data();
                    size_t expected = 0;
                    while (expected < size && !c.stops(static_cast<unsigned char>(text[expected])))
                        ++expected;
                    ASSERT_EQ(ScanTo(begin, begin + size, c.test) - begin,
                              static_cast<std::ptrdiff_t>(expected))
                        << c.name << " size " << size << " at " << at << " byte " << value;
                }
            }
        }
    }
}

TEST(TextScanTest, CountFindsEveryByteOfAWord) {
    for (size_t size = 0; size <= 19; ++size) {
        for (unsigned pattern = 0; pattern < 64; ++pattern) {
            std::string text(size, '\n');
            for (size_t i = 0; i < size; ++i) {
                if (pattern & (1u << (i % 6)))
                    text[i] = i % 2 ? '\x0B' : '\xFF';  // neighbours of the line break
            }
            const size_t expected = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
            EXPECT_EQ(Count(text.data(), text.data() + size, '\n'), expected) << text;
        }
    }
}

TEST(TextScanTest, Utf8IsCheckedAtEveryPlaceInAWord) {
    struct Case {
        std::string sequence;
        bool utf8;
    };
    const Case cases[] = {
        {"\xC3\xA4", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9D\x84\x9E", true},
        {"\xC3", false},
        {"\xC0\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xE2\x82", false},
        {"\x80", false},
        {"\xF8\x88\x80\x80", false},
        {"\xE0\x9F\xBF", false},
        {"\xF0\x8F\xBF\xBF", false},
    };
    for (const Case& c : cases) {
        for (size_t before = 0; before <= 9; ++before) {
            for (size_t after : {0, 1, 8}) {
                const std::string text =
                    std::string(before, 'x') + c.sequence + std::string(after, 'y');
                EXPECT_EQ(IsUtf8(text), c.utf8) << before << " " << after << " " << c.sequence;
            }
        }
    }
}

}  // namespace
}  // namespace plendor::textscan
