// Fast scans over text for the settings file: UTF-8 checks and searches eight bytes at a time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace plendor::textscan {

// A word test gives the high bit of every byte of an eight-byte word that stops a scan. A borrow
// or carry out of a stopping byte may flag the bytes after it as well, so only the first flagged
// byte is sure; a scan needs no more.
constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighBits = kOnes * 0x80;

// Bytes of 0x80 and above.
inline uint64_t NotAscii(uint64_t word) {
    return word & kHighBits;
}

// Control characters and bytes of 0x80 and above: everything but the bytes 0x20 to 0x7E.
inline uint64_t NotPrintableAscii(uint64_t word) {
    return (word | (word + kOnes) | ((word - kOnes * 0x20) & ~word)) & kHighBits;
}

// Bytes equal to c.
inline uint64_t ByteIs(uint64_t word, char c) {
    const uint64_t diff = word ^ (kOnes * static_cast<unsigned char>(c));
    return (diff - kOnes) & ~diff & kHighBits;
}

// The eight bytes at p as a word whose lowest byte is p[0], whatever the machine's byte order.
inline uint64_t LoadWord(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// The first byte in [p, end) that the word test stops at, or end. Plain loops over the bytes
// would cost a comparison each; this costs one per word.
template <class Test>
const char* ScanTo(const char* p, const char* end, Test stops) {
    const auto firstFlagged = [](const char* at, uint64_t flags) {
        return at + std::countr_zero(flags) / 8;
    };
    for (const char* words = p + (end - p) / 8 * 8; p != words; p += 8) {
        if (const uint64_t flags = stops(LoadWord(p)))
            return firstFlagged(p, flags);
    }
    if (p == end)
        return end;
    // The last bytes, padded to a word; flags in the padding do not count. A borrow or carry
    // goes from lower to higher bytes only, so the padding changes no flag before it.
    const auto count = static_cast<size_t>(end - p);
    char last[8] = {};
    std::memcpy(last, p, count);
    const uint64_t flags = stops(LoadWord(last)) & ((uint64_t{1} << (8 * count)) - 1);
    return flags ? firstFlagged(p, flags) : end;
}

// Length of the well-formed UTF-8 sequence starting at p, before end, or 0 when none starts there
// (overlong forms, surrogates and code points above U+10FFFF are not well-formed).
inline size_t Utf8SequenceLength(const char* p, const char* end) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(p[k]); };
    const unsigned char c = byte(0);
    if (c < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<size_t>(end - p) < length)
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    }
    return length;
}

// The first byte in [p, end) where no well-formed UTF-8 sequence starts, or end.
inline const char* SkipUtf8(const char* p, const char* end) {
    for (;;) {
        p = ScanTo(p, end, NotAscii);
        if (p == end)
            return end;
        const size_t length = Utf8SequenceLength(p, end);
        if (length == 0)
            return p;
        p += length;
    }
}

inline bool IsUtf8(std::string_view s) {
    return SkipUtf8(s.data(), s.data() + s.size()) == s.data() + s.size();
}

// How many bytes in [p, end) are c.
inline size_t Count(const char* p, const char* end, char c) {
    // Unlike ByteIs, exact in every byte: no byte's sum carries into the next.
    const auto equal = [c](uint64_t word) {
        const uint64_t diff = word ^ (kOnes * static_cast<unsigned char>(c));
        const uint64_t low7 = kOnes * 0x7F;
        return ~(((diff & low7) + low7) | diff | low7);
    };
    size_t count = 0;
    for (const char* words = p + (end - p) / 8 * 8; p != words; p += 8)
        count += static_cast<size_t>(std::popcount(equal(LoadWord(p))));
    for (; p != end; ++p)
        count += *p == c;
    return count;
}

// The first c in [p, end), or end.
inline const char* Find(const char* p, const char* end, char c) {
    const void* at = std::memchr(p, c, static_cast<size_t>(end - p));
    return at ? static_cast<const char*>(at) : end;
}

}  // namespace plendor::textscan
