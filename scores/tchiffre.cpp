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

TChiffre::ShiftSequence::ShiftSequence(int32_t key, std::size_t alphabetSize)
    : r_(absQuotientByPi(key)), n_(alphabetSize) {}

int64_t TChiffre::ShiftSequence::next() {
    r_ -= std::trunc(r_);
    const auto shift = static_cast<int64_t>(truncatedProduct(n_, r_));
    r_ = times997PlusPi(r_);
    return shift;
}

TChiffre::TChiffre(std::string alphabet, int32_t key)
    : Alphabet(alphabet.empty() ? kDefaultAlphabet : std::move(alphabet)),
      Key(normalisedKey(key)),
      AfterKept(Key, Alphabet.size()) {
    IndexOf.fill(kNotInAlphabet);
    for (std::size_t j = Alphabet.size(); j-- > 0;)
        IndexOf[static_cast<unsigned char>(Alphabet[j])] = j;
    KeptShifts.resize(kKeptShifts);
    for (int64_t& shift : KeptShifts)
        shift = AfterKept.next();
}

std::string TChiffre::Scramble(const std::string& text, bool forward) const {
    std::string result = text;
    const auto n = static_cast<int64_t>(Alphabet.size());
    ShiftSequence further = AfterKept;
    for (std::size_t i = 0; i < result.size(); ++i) {
        auto shift = i < KeptShifts.size() ? KeptShifts[i] : further.next();
        if (!forward)
            shift = -shift;
        const std::size_t j = IndexOf[static_cast<unsigned char>(result[i])];
        if (j != kNotInAlphabet)
            result[i] = Alphabet[(static_cast<int64_t>(j) + n + shift) % n];
    }
    return result;
}

}  // namespace plendor
