#pragma once

#include <cstdint>

namespace calc {

// The constants of the Number format and of reading it, named once for the
// whole core. The exact reference in the tests writes its own copies, so
// that it stays independent, and a test pins these to them.

// 64 significand bits with an explicit leading bit, then a 15-bit exponent
// with its bias and the sign, in the top 16 bits of the 80.
inline constexpr int kSignificandBits = 64;
inline constexpr int kExponentBits = 15;
inline constexpr int kExponentBias = 16383;
inline constexpr std::uint16_t kExponentMask = (1u << kExponentBits) - 1;
inline constexpr std::uint16_t kSignBit = 1u << kExponentBits;

// The binary exponents e of normal Numbers, 2^e <= |value| < 2^(e+1).
inline constexpr int kMinNormalExponent = 1 - kExponentBias;
inline constexpr int kMaxExponent = kExponentBias;

// The largest Number lies below 10^(kMaxDecimalExponent + 1).
inline constexpr int kMaxDecimalExponent = 4932;

// A Number's 80 bits: the significand, its leading bit explicit (clear only
// in zeros and subnormals), and above it the sign and the biased exponent
// (0 for zeros and subnormals, all ones for infinities).
struct NumberBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;

    constexpr bool negative() const { return (signAndExponent & kSignBit) != 0; }
    constexpr int biasedExponent() const { return signAndExponent & kExponentMask; }
    constexpr bool operator==(const NumberBits &) const = default;
};

// Exponent digits are taken while the value formed so far is below this, so
// 4999 is the largest exponent a text can write.
inline constexpr std::int64_t kExponentCutOff = 500;

// A power of ten this far or further below M's last digit yields zero; it
// also keeps the table factors of the scaling within their tables.
inline constexpr std::int64_t kZeroPower = -5120;

}  // namespace calc
