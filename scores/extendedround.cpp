// Exact integer emulation of the scrambler's extended-precision steps.
#include "scores/extendedround.h"

#include <algorithm>
#include <cmath>

namespace plendor {
namespace {

using u128 = unsigned __int128;

// A non-negative value m * 2^e.
struct Dyadic {
    u128 m;
    int e;
};

int bitWidth(u128 v) {
    const auto hi = static_cast<uint64_t>(v >> 64);
    const auto lo = static_cast<uint64_t>(v);
    if (hi != 0)
        return 128 - __builtin_clzll(hi);
    if (lo != 0)
        return 64 - __builtin_clzll(lo);
    return 0;
}

// Rounds x to at most `bits` significant bits, to nearest, ties to even.
Dyadic roundToBits(Dyadic x, int bits) {
    const int drop = bitWidth(x.m) - bits;
    if (drop <= 0)
        return x;
    u128 kept = x.m >> drop;
    const u128 rest = x.m & ((u128{1} << drop) - 1);
    const u128 half = u128{1} << (drop - 1);
    if (rest > half || (rest == half && (kept & 1) != 0))
        ++kept;
    int e = x.e + drop;
    if (bitWidth(kept) > bits) {  // carried up to a power of two
        kept >>= 1;
        ++e;
    }
    return {kept, e};
}

// Extended precision, then the store to double: the two roundings the scrambler's state goes
// through.
double storeExtendedAsDouble(Dyadic x) {
    const Dyadic d = roundToBits(roundToBits(x, 64), 53);
    return std::ldexp(static_cast<double>(static_cast<uint64_t>(d.m)), d.e);
}

Dyadic fromDouble(double r) {
    if (r == 0)
        return {0, 0};
    int exp = 0;
    const double fraction = std::frexp(r, &exp);
    return {static_cast<u128>(std::ldexp(fraction, 53)), exp - 53};
}

// x expressed at the larger exponent `to`; bits shifted out are folded into the lowest bit, which
// keeps any later rounding at least two bits above it exact.
u128 alignSticky(Dyadic x, int to) {
    const int shift = to - x.e;
    if (shift <= 0)
        return x.m << -shift;
    if (shift >= 128)
        return x.m != 0 ? 1 : 0;
    const u128 lost = x.m & ((u128{1} << shift) - 1);
    return (x.m >> shift) | (lost != 0 ? 1 : 0);
}

}  // namespace

double absQuotientByPi(int64_t k) {
    const u128 magnitude = static_cast<u128>(k < 0 ? -static_cast<u128>(k) : k);
    if (magnitude == 0)
        return 0;
    // Scale the dividend to 128 bits so the integer quotient has at least 64 bits; the remainder
    // then only has to tell zero, below half, half and above half (guard and sticky bit).
    const int shift = 128 - bitWidth(magnitude);
    const u128 dividend = magnitude << shift;
    const u128 quotient = dividend / kPiSignificand;
    const u128 twiceRest = (dividend % kPiSignificand) * 2;
    u128 tail = 0;
    if (twiceRest != 0) {
        tail = twiceRest < kPiSignificand ? 1 : twiceRest == kPiSignificand ? 2 : 3;
    }
    return storeExtendedAsDouble({(quotient << 2) | tail, -kPiExponent - shift - 2});
}

uint64_t truncatedProduct(uint64_t n, double r) {
    const Dyadic x = fromDouble(r);
    const Dyadic product = roundToBits({x.m * n, x.e}, 64);
    if (product.e >= 0)
        return static_cast<uint64_t>(product.m << product.e);
    if (product.e <= -128)
        return 0;
    return static_cast<uint64_t>(product.m >> -product.e);
}

double times997PlusPi(double r) {
    const Dyadic x = fromDouble(r);
    const Dyadic product{x.m * 997, x.e};
    // Add at the finer exponent, but no finer than 62 bits below pi's last bit: the sum's 64-bit
    // rounding point lies at or above pi's last bit, so a sticky bit down there is enough.
    const int e = std::max(std::min(product.e, kPiExponent), kPiExponent - 62);
    const u128 pi = u128{kPiSignificand} << (kPiExponent - e);
    return storeExtendedAsDouble({pi + alignSticky(product, e), e});
}

}  // namespace plendor
