#!/usr/bin/env python3
"""Reference encodings for the score scrambler, computed with exact rational arithmetic.

Every intermediate value is a Fraction; the two roundings (to a 64-bit significand, then to a
53-bit double) are done explicitly, to nearest with ties to even. Run it to regenerate the table
in tchiffre_test.cpp: python3 tests/scores/scramble_vectors.py; with the argument "witnesses" it
prints the double-rounding cases of extendedround_test.cpp.
"""
from fractions import Fraction
import math

ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
PI = Fraction(0xC90FDAA22168C235, 2**62)


def round_bits(x, bits):
    """x (>= 0) rounded to `bits` significant bits, to nearest, ties to even."""
    if x == 0:
        return x
    e = math.floor(math.log2(x)) - (bits - 1)
    while x / Fraction(2) ** e >= 2**bits:  # log2 of a Fraction can be off by one
        e += 1
    while x / Fraction(2) ** e < 2 ** (bits - 1):
        e -= 1
    scaled = x / Fraction(2) ** e
    q = scaled.numerator // scaled.denominator
    rest = scaled - q
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and q % 2 == 1):
        q += 1
    return q * Fraction(2) ** e


def stored(x):
    return round_bits(round_bits(x, 64), 53)


def scramble(text, k, alphabet=ALPHABET):
    n = len(alphabet)
    r = stored(abs(Fraction(k)) / PI)
    out = []
    for c in text:
        r -= math.floor(r)
        shift = math.floor(round_bits(n * r, 64))
        if k < 0:
            shift = -shift
        r = stored(997 * r + PI)
        j = alphabet.find(c)
        out.append(c if j < 0 else alphabet[(j + n + shift) % n])
    return "".join(out)


# (key, text repeated, times): a run of one letter shows the rotation amounts themselves.
CASES = [
    (47291, "512,Mr. Brain", 1),
    (47291, "0,Mr. Brain", 1),
    (47291, "-17,A,B", 1),
    (47291, ALPHABET, 1),
    (47291, "A", 120),
    (1, "A", 60),
    (2, "Zz9", 20),
    (355, "A", 60),  # 355 / pi lies just above 113
    (123456789, "1234,Hello World", 1),
    (2147482863, "A", 60),
    (2147482862, "A", 60),
    (1048576, "A", 60),
    (47291, "Zz9,", 80),  # longer than the amounts the scrambler keeps
]

def double_rounding_witnesses():
    """Inputs whose two roundings differ from one direct rounding to a double."""
    import random
    random.seed(1)
    sums = 0
    while sums < 3:
        m = random.getrandbits(53) | (1 << 52)
        x = 997 * Fraction(m, 2**53) + PI
        if stored(x) != round_bits(x, 53):
            print("    {%s, %s}," % (float(Fraction(m, 2**53)).hex(), float(stored(x)).hex()))
            sums += 1
    keys = 0
    k = 0
    while keys < 3:
        k += 1
        x = Fraction(k) / PI
        if stored(x) != round_bits(x, 53):
            print("    {%d, %s}," % (k, float(stored(x)).hex()))
            keys += 1


if __name__ == "__main__":
    import sys
    if sys.argv[1:] == ["witnesses"]:
        double_rounding_witnesses()
        sys.exit()
    for key, unit, times in CASES:
        text = unit * times
        encoded = scramble(text, key)
        assert scramble(encoded, -key) == text
        print('    {%d, "%s", %d,\n     "%s"},' % (key, unit, times, encoded))
