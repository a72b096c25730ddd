// TChiffre: the reversible letter-and-digit scrambler that hides the stored high-score rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plendor {

class TChiffre {
public:
    static constexpr int32_t DefaultKey = 47291;
    static constexpr int32_t kMaxKey = 2147482863;
    static const std::string kDefaultAlphabet;  // A-Z, a-z, 0-9

    // An empty alphabet means the default one; the key is taken as its absolute value, 0 means
    // DefaultKey, and it is clamped to kMaxKey.
    explicit TChiffre(std::string alphabet = {}, int32_t key = 0);

    std::string Encode(const std::string& text) const { return Scramble(text, true); }
    std::string Decode(const std::string& text) const { return Scramble(text, false); }

    const std::string& alphabet() const { return Alphabet; }
    int32_t key() const { return Key; }

private:
    // The amounts by which the characters turn depend only on the key and the position in the
    // text: a state that each step moves on by exact extended-precision arithmetic. The state is
    // always a fraction on a grid of 2^-54, so it is kept as a whole number of those units.
    class ShiftSequence {
    public:
        ShiftSequence(int32_t key, std::size_t alphabetSize);
        uint64_t next();

    private:
        uint64_t units_;
        uint64_t n_;
    };

    // The amounts for the first kKeptShifts positions are worked out once; every stored row is
    // shorter, and a longer text continues the sequence from where the kept part ends.
    static constexpr std::size_t kKeptShifts = 256;
    static constexpr std::size_t kNotInAlphabet = static_cast<std::size_t>(-1);

    // Rotates every alphabet character by the next amount of the key's sequence, forwards or
    // backwards; other bytes stay as they are.
    std::string Scramble(const std::string& text, bool forward) const;

    std::string Alphabet;
    int32_t Key;
    // Turned[s * 256 + b]: byte b turned forwards by s places of the alphabet, for s = 0..n
    // (n = the alphabet's size); bytes outside the alphabet stay as they are. Turning backwards
    // by s is turning forwards by n - s. One lookup a character, so no comparison per character.
    std::vector<char> Turned;
    std::vector<uint64_t> KeptShifts;
    ShiftSequence AfterKept;
};

}  // namespace plendor
