#pragma once

#include <cstdint>

namespace calc {

// A positive value rounded to 18 significant decimal digits, to nearest with
// ties to even: value ~ digits * 10^(exponent - 18), 10^17 <= digits < 10^18,
// so the value reads 0.d1...d18 * 10^exponent.
struct Decimal18 {
    std::uint64_t digits;
    int exponent;
};

// For the positive normal value significand * 2^binaryExponent, with the
// significand's top bit set. Exact for every such value: a 128-bit table of
// powers of ten decides almost all of them, and exact integer arithmetic the
// few that lie too close to a rounding boundary for the table to tell.
Decimal18 roundTo18Digits(std::uint64_t significand, int binaryExponent);

}  // namespace calc
