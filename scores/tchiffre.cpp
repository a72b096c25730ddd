// TChiffre: the reversible letter-and-digit scrambler that hides the stored high-score rows.
#include "scores/tchiffre.h"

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

TChiffre::TChiffre(std::string alphabet, int32_t key)
    : Alphabet(alphabet.empty() ? kDefaultAlphabet : std::move(alphabet)),
      Key(normalisedKey(key)) {}

std::string TChiffre::Scramble(const std::string& text, int32_t k) const {
    std::string result = text;
    const auto n = static_cast<int64_t>(Alphabet.size());
    double r = absQuotientByPi(k);
    for (char& c : result) {
        r -= std::trunc(r);
        auto shift = static_cast<int64_t>(truncatedProduct(static_cast<uint64_t>(n), r));
        if (k < 0)
            shift = -shift;
        r = times997PlusPi(r);
        const auto j = Alphabet.find(c);
        if (j != std::string::npos)
            c = Alphabet[(static_cast<int64_t>(j) + n + shift) % n];
    }
    return result;
}

}  // namespace plendor
