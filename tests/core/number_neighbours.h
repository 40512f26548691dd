#pragma once

// Numbers named by their bits for the tests: the ends of the range and the
// neighbours of a finite Number, across the binades and into the subnormals.

#include <cstdint>

#include "number_format.h"

namespace numbers {

using calc::NumberBits;

inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

constexpr NumberBits withSign(NumberBits bits, bool negative)
{
    return {bits.significand, static_cast<std::uint16_t>(bits.biasedExponent() | (negative ? calc::kSignBit : 0))};
}

inline constexpr NumberBits kLargest{~std::uint64_t{0}, calc::kExponentMask - 1};
inline constexpr NumberBits kSmallestNormal{kLeadingBit, 1};
inline constexpr NumberBits kLargestSubnormal{kLeadingBit - 1, 0};
inline constexpr NumberBits kSmallestSubnormal{1, 0};

// The next Number away from zero (the largest one's is an infinity, which
// the tests never ask for).
constexpr NumberBits awayFromZero(NumberBits bits)
{
    const bool negative = bits.negative();
    std::uint64_t significand = bits.significand + 1;
    int biased = bits.biasedExponent();
    if (significand == 0) {
        significand = kLeadingBit;
        ++biased;
    } else if (biased == 0 && significand == kLeadingBit) {
        biased = 1;
    }
    return withSign({significand, static_cast<std::uint16_t>(biased)}, negative);
}

// The next Number towards zero, for a non-zero one.
constexpr NumberBits towardsZero(NumberBits bits)
{
    const bool negative = bits.negative();
    std::uint64_t significand = bits.significand - 1;
    int biased = bits.biasedExponent();
    if (biased == 1 && bits.significand == kLeadingBit) {
        biased = 0;
    } else if (biased > 1 && bits.significand == kLeadingBit) {
        significand = ~std::uint64_t{0};
        --biased;
    }
    return withSign({significand, static_cast<std::uint16_t>(biased)}, negative);
}

// significand * 2^(exponent - 63) for a significand with its top bit set and
// an exponent in the normal range.
constexpr NumberBits normal(std::uint64_t significand, int exponent, bool negative = false)
{
    return withSign({significand, static_cast<std::uint16_t>(exponent + calc::kExponentBias)}, negative);
}

}  // namespace numbers
