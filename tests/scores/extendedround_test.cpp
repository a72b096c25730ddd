// The exact scrambler arithmetic against known double-rounding cases and the x87 extended type.
#include "scores/extendedround.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace plendor {
namespace {

// Inputs where rounding to 64 bits and then to 53 differs from rounding straight to a double;
// printed by scramble_vectors.py witnesses.
TEST(ExtendedRound, RoundsTwiceLikeTheExtendedType) {
    const struct {
        double r, expected;
    } sums[] = {
        {0x1.f6dd7cc544333p-1, 0x1.eb2d457054e9ap+9},
        {0x1.825515a1ffb33p-1, 0x1.79b777053e780p+9},
        {0x1.415258f0feb33p-1, 0x1.3a6b8ccde83ecp+9},
    };
    for (const auto& c : sums)
        EXPECT_EQ(times997PlusPi(c.r), c.expected) << c.r;

    const struct {
        int64_t k;
        double expected;
    } quotients[] = {
        {6145, 0x1.e900e97b58960p+10},
        {12290, 0x1.e900e97b58960p+11},
        {14563, 0x1.21b8bffd5f726p+12},
    };
    for (const auto& c : quotients) {
        EXPECT_EQ(absQuotientByPi(c.k), c.expected) << c.k;
        EXPECT_EQ(absQuotientByPi(-c.k), c.expected) << -c.k;
    }
}

TEST(ExtendedRound, Boundaries) {
    EXPECT_EQ(times997PlusPi(0), 0x1.921fb54442d18p+1);  // pi to a double
    EXPECT_EQ(absQuotientByPi(0), 0);
    EXPECT_EQ(truncatedProduct(62, 0), 0u);
    EXPECT_EQ(truncatedProduct(62, std::nextafter(1.0, 0.0)), 61u);
    EXPECT_EQ(truncatedProduct(62, 0.5), 31u);
    // A tiny r leaves the 64-bit sum at pi.
    EXPECT_EQ(times997PlusPi(0x1p-70), times997PlusPi(0));
    EXPECT_EQ(times997PlusPi(0x1p-1000), times997PlusPi(0));
}

// Where long double is the x87 extended type, the plain floating-point steps are the reference.
constexpr bool kHaveExtended = std::numeric_limits<long double>::digits == 64;
constexpr long double kPi = 0xC90FDAA22168C235p-62L;

class AgainstExtended : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kHaveExtended)
            GTEST_SKIP() << "long double is not the 64-bit-significand type here";
    }
    // Fractions in [0, 1) over a wide range of magnitudes, with all 53 bits in use.
    double randomFraction() {
        const uint64_t mantissa = (rng() >> 11) | (uint64_t{1} << 52);
        const int exponent = -53 - static_cast<int>(rng() % 80);
        return std::ldexp(static_cast<double>(mantissa), exponent);
    }
    std::mt19937_64 rng{20261212};
};

TEST_F(AgainstExtended, QuotientByPi) {
    for (int i = 0; i < 200000; ++i) {
        const auto k = static_cast<int32_t>(static_cast<uint32_t>(rng()));
        const auto reference = static_cast<double>(std::fabs(static_cast<long double>(k) / kPi));
        ASSERT_EQ(absQuotientByPi(k), reference) << k;
    }
    for (const int64_t k : {int64_t{1}, int64_t{INT32_MAX}, int64_t{INT32_MIN}}) {
        EXPECT_EQ(absQuotientByPi(k),
                  static_cast<double>(std::fabs(static_cast<long double>(k) / kPi)));
    }
}

TEST_F(AgainstExtended, Times997PlusPi) {
    for (int i = 0; i < 200000; ++i) {
        const double r = randomFraction();
        ASSERT_EQ(times997PlusPi(r), static_cast<double>(997.0L * r + kPi)) << r;
    }
}

// The fractions the scrambler passes are whole multiples of 2^-54 below 1, summed on a shorter
// path; sums of every width, near 1 and near 0 included.
TEST_F(AgainstExtended, Times997PlusPiOnTheScramblersGrid) {
    for (int i = 0; i < 200000; ++i) {
        const uint64_t units = i % 3 == 0   ? (uint64_t{1} << 54) - 1 - (rng() >> 40)
                               : i % 3 == 1 ? rng() >> (10 + i % 54)
                                            : rng() >> 10;
        const double r = std::ldexp(static_cast<double>(units), -54);
        ASSERT_EQ(times997PlusPi(r), static_cast<double>(997.0L * r + kPi)) << r;
    }
}

TEST_F(AgainstExtended, TruncatedProduct) {
    // Beyond 2^11 the product no longer fits 64 bits and its rounding can reach the next integer.
    const uint64_t sizes[] = {1, 2, 62, 255, 2047, 2049, 1000003, uint64_t{1} << 40};
    for (const uint64_t n : sizes) {
        for (int i = 0; i < 20000; ++i) {
            const double r = i % 2 ? randomFraction() : 1 - randomFraction() / 4;
            const auto reference =
                static_cast<uint64_t>(std::trunc(static_cast<long double>(n) * r));
            ASSERT_EQ(truncatedProduct(n, r), reference) << n << " " << r;
        }
    }
}

// The whole state sequence, step by step, as the scrambler runs it: in doubles, and as whole
// units of its grid.
TEST_F(AgainstExtended, Sequence) {
    for (int key = 0; key < 2000; ++key) {
        const int32_t k = key < 1000 ? key + 1 : static_cast<int32_t>(rng() % 2147482863) + 1;
        double exact = absQuotientByPi(k);
        double reference = static_cast<double>(std::fabs(static_cast<long double>(k) / kPi));
        auto units = static_cast<uint64_t>(std::ldexp(exact - std::trunc(exact), kFractionBits));
        for (int p = 0; p < 200; ++p) {
            exact -= std::trunc(exact);
            reference -= std::trunc(reference);
            ASSERT_EQ(units, static_cast<uint64_t>(std::ldexp(reference, kFractionBits)))
                << "key " << k << " position " << p;
            ASSERT_EQ(truncatedProduct(62, exact),
                      static_cast<uint64_t>(std::trunc(62.0L * reference)));
            exact = times997PlusPi(exact);
            reference = static_cast<double>(997.0L * reference + kPi);
            ASSERT_EQ(exact, reference) << "key " << k << " position " << p;
            units = fractionOfTimes997PlusPi(units);
        }
    }
}

}  // namespace
}  // namespace plendor
