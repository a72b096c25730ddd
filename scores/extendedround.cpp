// Exact integer emulation of the scrambler's extended-precision steps.
#include "scores/extendedround.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace plendor {
namespace {

// An unsigned 128-bit integer made of two 64-bit halves, so that no compiler extension is needed
// and 32-bit targets compute the same.
struct Wide {
    uint64_t hi = 0;
    uint64_t lo = 0;

    Wide() = default;
    Wide(uint64_t value) : lo(value) {}  // a 64-bit value widens implicitly
    Wide(uint64_t high, uint64_t low) : hi(high), lo(low) {}

    bool operator==(const Wide&) const = default;
    auto operator<=>(const Wide& other) const {
        return hi != other.hi ? hi <=> other.hi : lo <=> other.lo;
    }
    Wide operator|(Wide o) const { return {hi | o.hi, lo | o.lo}; }
    Wide operator&(Wide o) const { return {hi & o.hi, lo & o.lo}; }
    Wide operator+(Wide o) const {
        const uint64_t low = lo + o.lo;
        return {hi + o.hi + (low < lo ? 1 : 0), low};
    }
    Wide operator-(Wide o) const { return {hi - o.hi - (lo < o.lo ? 1 : 0), lo - o.lo}; }
    // Shifts by 0 to 127 bits.
    Wide operator<<(int s) const {
        if (s == 0)
            return *this;
        if (s >= 64)
            return {lo << (s - 64), 0};
        return {(hi << s) | (lo >> (64 - s)), lo << s};
    }
    Wide operator>>(int s) const {
        if (s == 0)
            return *this;
        if (s >= 64)
            return {0, hi >> (s - 64)};
        return {hi >> s, (lo >> s) | (hi << (64 - s))};
    }
    bool bit(int i) const { return ((i >= 64 ? hi >> (i - 64) : lo >> i) & 1) != 0; }
    int width() const {
        if (hi != 0)
            return 128 - __builtin_clzll(hi);
        return lo != 0 ? 64 - __builtin_clzll(lo) : 0;
    }
};

// The full product of two 64-bit numbers, from 32-bit halves.
Wide multiply(uint64_t a, uint64_t b) {
    const uint64_t mask = 0xFFFFFFFFu;
    const uint64_t low = (a & mask) * (b & mask);
    const uint64_t mid1 = (a >> 32) * (b & mask);
    const uint64_t mid2 = (a & mask) * (b >> 32);
    const uint64_t high = (a >> 32) * (b >> 32);
    return Wide(high, low) + (Wide(mid1) << 32) + (Wide(mid2) << 32);
}

// n / d by shift and subtract, one quotient bit at a time; the remainder goes to `rest`.
Wide divide(Wide n, uint64_t d, uint64_t& rest) {
    Wide quotient;
    uint64_t r = 0;
    for (int i = 127; i >= 0; --i) {
        const bool carry = (r >> 63) != 0;  // r * 2 would need a 65th bit, so it exceeds d
        r = (r << 1) | (n.bit(i) ? 1 : 0);
        if (carry || r >= d) {
            r -= d;
            quotient = quotient | (Wide(1) << i);
        }
    }
    rest = r;
    return quotient;
}

Wide lowBits(Wide v, int count) {
    return v & ((Wide(1) << count) - Wide(1));
}

// A non-negative value m * 2^e.
struct Dyadic {
    Wide m;
    int e;
};

// Rounds x to at most `bits` significant bits, to nearest, ties to even.
Dyadic roundToBits(Dyadic x, int bits) {
    const int drop = x.m.width() - bits;
    if (drop <= 0)
        return x;
    Wide kept = x.m >> drop;
    const Wide rest = lowBits(x.m, drop);
    const Wide half = Wide(1) << (drop - 1);
    if (rest > half || (rest == half && kept.bit(0)))
        kept = kept + Wide(1);
    int e = x.e + drop;
    if (kept.width() > bits) {  // carried up to a power of two
        kept = kept >> 1;
        ++e;
    }
    return {kept, e};
}

// Extended precision, then the store to double: the two roundings the scrambler's state goes
// through.
double storeExtendedAsDouble(Dyadic x) {
    const Dyadic d = roundToBits(roundToBits(x, 64), 53);
    return std::ldexp(static_cast<double>(d.m.lo), d.e);
}

// r (>= 0) as m * 2^e with m below 2^53, read from the bits of the double.
Dyadic fromDouble(double r) {
    const auto bits = std::bit_cast<uint64_t>(r);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    if (biased == 0)  // zero and the subnormals
        return {Wide(fraction), -1074};
    return {Wide(fraction | (uint64_t{1} << 52)), biased - 1075};
}

// A double as its significand and the exponent of its last bit.
struct Binary {
    uint64_t significand;
    int exponent;
};

// 997 * r + pi for r = units * 2^-54 below 1, the only values the scrambler passes: it takes
// the fractional parts of doubles of at least 1/pi. The exact sum then has at most 73 bits at
// pi's last bit and both roundings are done on two 64-bit words.
Binary times997PlusPiOnGrid(uint64_t units) {
    const uint64_t product = 997 * units;  // below 2^64
    const uint64_t lo = (product << 8) + kPiSignificand;
    const uint64_t hi = (product >> 56) + (lo < kPiSignificand ? 1 : 0);
    // The sum is at least pi's 2^63: its bits beyond the low word are the ones rounded away.
    uint64_t sig = lo;
    int e = kPiExponent;
    if (const int drop = std::bit_width(hi); drop > 0) {
        sig = (hi << (64 - drop)) | (lo >> drop);
        const uint64_t rest = lo << (64 - drop);  // the dropped bits, at the top of a word
        const uint64_t half = uint64_t{1} << 63;
        if (rest > half || (rest == half && (sig & 1) != 0)) {
            if (++sig == 0) {  // carried up to 2^64
                sig = half;
                ++e;
            }
        }
        e += drop;
    }
    uint64_t kept = sig >> 11;
    const uint64_t rest = sig & 0x7FF;
    if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0))
        ++kept;  // 2^53 at most, still exact as a double
    return {kept, e + 11};
}

// x expressed at the larger exponent `to`; bits shifted out are folded into the lowest bit, which
// keeps any later rounding at least two bits above it exact.
Wide alignSticky(Dyadic x, int to) {
    const int shift = to - x.e;
    if (shift <= 0)
        return x.m << -shift;
    if (shift >= 128)
        return Wide(x.m != Wide(0) ? 1 : 0);
    return (x.m >> shift) | Wide(lowBits(x.m, shift) != Wide(0) ? 1 : 0);
}

}  // namespace

double absQuotientByPi(int64_t k) {
    const uint64_t magnitude = k < 0 ? 0 - static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
    if (magnitude == 0)
        return 0;
    // Scale the dividend to 128 bits so the integer quotient has at least 64 bits; the remainder
    // then only has to tell zero, below half, half and above half (guard and sticky bit).
    const int shift = 128 - Wide(magnitude).width();
    uint64_t rest = 0;
    const Wide quotient = divide(Wide(magnitude) << shift, kPiSignificand, rest);
    const uint64_t other = kPiSignificand - rest;  // rest * 2 against the divisor, without overflow
    uint64_t tail = 0;
    if (rest != 0)
        tail = rest < other ? 1 : rest == other ? 2 : 3;
    return storeExtendedAsDouble({(quotient << 2) | Wide(tail), -kPiExponent - shift - 2});
}

uint64_t truncatedProduct(uint64_t n, double r) {
    const Dyadic x = fromDouble(r);
    if (n < (uint64_t{1} << 11)) {
        // The product has at most 64 bits, so the rounding to 64 bits leaves it as it is.
        const uint64_t product = x.m.lo * n;
        if (x.e >= 0)
            return product << x.e;
        return x.e <= -64 ? 0 : product >> -x.e;
    }
    const Dyadic product = roundToBits({multiply(x.m.lo, n), x.e}, 64);
    if (product.e >= 0)
        return (product.m << product.e).lo;
    if (product.e <= -128)
        return 0;
    return (product.m >> -product.e).lo;
}

double times997PlusPi(double r) {
    const Dyadic x = fromDouble(r);
    const int belowGrid = -54 - x.e;  // bits of m below 2^-54
    if (r < 1 && belowGrid < 64 &&
        (belowGrid <= 0 || (x.m.lo & ((uint64_t{1} << belowGrid) - 1)) == 0)) {
        const Binary sum =
            times997PlusPiOnGrid(belowGrid <= 0 ? x.m.lo << -belowGrid : x.m.lo >> belowGrid);
        return std::ldexp(static_cast<double>(sum.significand), sum.exponent);
    }
    const Dyadic product{Wide(x.m.lo * 997), x.e};
    // Add at the finer exponent, but no finer than 62 bits below pi's last bit: the sum's 64-bit
    // rounding point lies at or above pi's last bit, so a sticky bit down there is enough.
    const int e = std::max(std::min(product.e, kPiExponent), kPiExponent - 62);
    const Wide pi = Wide(kPiSignificand) << (kPiExponent - e);
    return storeExtendedAsDouble({pi + alignSticky(product, e), e});
}

uint64_t fractionOfTimes997PlusPi(uint64_t units) {
    // The sum lies between pi and 1001, so its last bit is at 2^-43 to 2^-52: on the grid, and
    // the bits at 2^0 and above drop out of the low 54 bits.
    const Binary sum = times997PlusPiOnGrid(units);
    return (sum.significand << (sum.exponent + kFractionBits)) & kFractionMask;
}

}  // namespace plendor
