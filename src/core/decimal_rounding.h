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

// The decimal exponent X of 2^k, 10^(X-1) <= 2^k < 10^X, for every binary
// exponent k of a normal Number: floor(k * log10(2)) + 1 by a multiply and
// a shift, 1292913986 / 2^32 being log10(2) to ten digits. A test checks it
// against the exact value over that whole range.
constexpr int decimalExponentOfPowerOfTwo(int k)
{
    return static_cast<int>((std::int64_t{k} * 1292913986) >> 32) + 1;
}

// For the positive normal value significand * 2^binaryExponent, with the
// significand's top bit set. Exact for every such value: a 128-bit table of
// powers of ten decides almost all of them, and exact integer arithmetic the
// few that lie too close to a rounding boundary for the table to tell.
Decimal18 roundTo18Digits(std::uint64_t significand, int binaryExponent);

}  // namespace calc
