// TChiffre: the reversible letter-and-digit scrambler that hides the stored high-score rows.
#pragma once

#include <cstdint>
#include <string>

namespace plendor {

class TChiffre {
public:
    static constexpr int32_t DefaultKey = 47291;
    static constexpr int32_t kMaxKey = 2147482863;
    static const std::string kDefaultAlphabet;  // A-Z, a-z, 0-9

    // An empty alphabet means the default one; the key is taken as its absolute value, 0 means
    // DefaultKey, and it is clamped to kMaxKey.
    explicit TChiffre(std::string alphabet = {}, int32_t key = 0);

    std::string Encode(const std::string& text) const { return Scramble(text, Key); }
    std::string Decode(const std::string& text) const { return Scramble(text, -Key); }

    const std::string& alphabet() const { return Alphabet; }
    int32_t key() const { return Key; }

private:
    // Rotates every alphabet character by the next amount of the key's sequence, forwards for a
    // positive k and backwards for a negative one; other bytes stay as they are.
    std::string Scramble(const std::string& text, int32_t k) const;

    std::string Alphabet;
    int32_t Key;
};

}  // namespace plendor
