// Exact integer emulation of the scrambler's extended-precision steps, the same on every processor.
#pragma once

#include <cstdint>

namespace plendor {

// The scrambler's pi: the extended-precision constant, 0xC90FDAA22168C235 * 2^-62.
inline constexpr uint64_t kPiSignificand = 0xC90FDAA22168C235ull;
inline constexpr int kPiExponent = -62;

// |k| / pi rounded to a 64-bit significand, then to a double (both to nearest, ties to even).
double absQuotientByPi(int64_t k);

// trunc(n * r) with the product rounded to a 64-bit significand; r >= 0 and n * r < 2^64.
uint64_t truncatedProduct(uint64_t n, double r);

// 997 * r + pi: the product exact, the sum rounded to a 64-bit significand, then to a double.
// 0 <= r < 2^40 (the scrambler passes fractional parts).
double times997PlusPi(double r);

// The scrambler's fractions as whole multiples of 2^-54: units below 2^54.
inline constexpr int kFractionBits = 54;
inline constexpr uint64_t kFractionMask = (uint64_t{1} << kFractionBits) - 1;

// For r = units * 2^-54: the fractional part of times997PlusPi(r), in the same units. Exactly
// what the double steps give, without leaving the integers.
uint64_t fractionOfTimes997PlusPi(uint64_t units);

}  // namespace plendor
