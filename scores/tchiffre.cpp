// TChiffre: the reversible letter-and-digit scrambler that hides the stored high-score rows.
#include "scores/tchiffre.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "scores/extendedround.h"

namespace plendor {

const std::string TChiffre::kDefaultAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

namespace {

// The absolute value is taken in 64 bits: that of the smallest int32 does not fit in 32 bits and
// would stay negative, and Encode and Decode would then both turn the same way.
int32_t normalisedKey(int32_t key) {
    const int64_t magnitude = std::llabs(static_cast<int64_t>(key));
    if (magnitude == 0)
        return TChiffre::DefaultKey;
    if (magnitude > TChiffre::kMaxKey)
        return TChiffre::kMaxKey;
    return static_cast<int32_t>(magnitude);
}

}  // namespace

// |key| / pi is at least 1/pi, so its fractional part lies on the grid; taking it is exact.
TChiffre::ShiftSequence::ShiftSequence(int32_t key, std::size_t alphabetSize)
    : units_(static_cast<uint64_t>(
          std::ldexp(absQuotientByPi(key) - std::trunc(absQuotientByPi(key)), kFractionBits))),
      n_(alphabetSize) {}

uint64_t TChiffre::ShiftSequence::next() {
    // Below 2^10 characters the product of size and units fits 64 bits: the truncated product is
    // then a shift. Larger alphabets take the rounding path.
    const uint64_t shift =
        n_ < (uint64_t{1} << 10)
            ? (n_ * units_) >> kFractionBits
            : truncatedProduct(n_, std::ldexp(static_cast<double>(units_), -kFractionBits));
    units_ = fractionOfTimes997PlusPi(units_);
    return shift;
}

TChiffre::TChiffre(std::string alphabet, int32_t key)
    : Alphabet(alphabet.empty() ? kDefaultAlphabet : std::move(alphabet)),
      Key(normalisedKey(key)),
      AfterKept(Key, Alphabet.size()) {
    const std::size_t n = Alphabet.size();
    std::array<std::size_t, 256> indexOf;  // first place of each byte in the alphabet
    indexOf.fill(kNotInAlphabet);
    for (std::size_t j = n; j-- > 0;)
        indexOf[static_cast<unsigned char>(Alphabet[j])] = j;
    Turned.resize((n + 1) * 256);
    for (std::size_t s = 0; s <= n; ++s) {
        for (std::size_t b = 0; b < 256; ++b) {
            const std::size_t j = indexOf[b];
            Turned[s * 256 + b] =
                j == kNotInAlphabet ? static_cast<char>(b) : Alphabet[(j + s) % n];
        }
    }
    KeptShifts.resize(kKeptShifts);
    for (uint64_t& shift : KeptShifts)
        shift = AfterKept.next();
}

std::string TChiffre::Scramble(const std::string& text, bool forward) const {
    std::string result = text;
    const std::size_t n = Alphabet.size();
    // The amounts lie in 0..n (only a very large alphabet's rounding reaches n), so every amount
    // has its row in Turned.
    const auto turn = [&](char& c, uint64_t shift) {
        c = Turned[(forward ? shift : n - shift) * 256 + static_cast<unsigned char>(c)];
    };
    const std::size_t kept = std::min(result.size(), KeptShifts.size());
    for (std::size_t i = 0; i < kept; ++i)
        turn(result[i], KeptShifts[i]);
    ShiftSequence further = AfterKept;
    for (std::size_t i = kept; i < result.size(); ++i)
        turn(result[i], further.next());
    return result;
}

}  // namespace plendor
