#include "portable_number.h"

#include <bit>
#include <utility>

namespace calc {

namespace {

using u128 = unsigned __int128;
using portable::kLeadingBit;
constexpr std::uint16_t kInfinityExponent = kExponentMask;

constexpr NumberBits signedZero(bool negative) { return {0, negative ? kSignBit : std::uint16_t{0}}; }

constexpr NumberBits signedInfinity(bool negative)
{
    return {kLeadingBit, static_cast<std::uint16_t>((negative ? kSignBit : 0) | kInfinityExponent)};
}

// The x87's default result of an invalid operation, its "indefinite".
constexpr NumberBits kIndefinite{kLeadingBit | (kLeadingBit >> 1), kSignBit | kInfinityExponent};

bool isZero(NumberBits bits) { return bits.biasedExponent() == 0 && bits.significand == 0; }
bool isInfinite(NumberBits bits) { return bits.biasedExponent() == kInfinityExponent; }

// A finite non-zero Number as significand * 2^(exponent - 63), its
// significand shifted until the leading bit is set, subnormals included.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked unpack(NumberBits bits)
{
    if (bits.biasedExponent() != 0)
        return {bits.negative(), bits.biasedExponent() - kExponentBias, bits.significand};
    const int shift = std::countl_zero(bits.significand);
    return {bits.negative(), kMinNormalExponent - shift, bits.significand << shift};
}

Outcome<PortableNumber> exact(NumberBits bits) { return {PortableNumber::fromBits(bits), 0}; }
Outcome<PortableNumber> failed(NumberBits bits, std::uint16_t failure)
{
    return {PortableNumber::fromBits(bits), failure};
}

// significand * 2^(exponent - 127), the significand's top bit set and its
// lowest bit also standing for any bits below it, rounded to the nearest
// Number, ties to even. Below the normal range the quantum stays that of the
// smallest normal Number, so the significand keeps fewer bits there; above
// the range the result overflows to an infinity.
Outcome<PortableNumber> rounded(bool negative, int exponent, u128 significand)
{
    std::uint64_t kept, rest;
    int biased;
    if (exponent >= kMinNormalExponent) {
        kept = static_cast<std::uint64_t>(significand >> 64);
        rest = static_cast<std::uint64_t>(significand);
        biased = exponent + kExponentBias;
    } else {
        const int shift = kMinNormalExponent - exponent;
        if (shift < 128) {
            const u128 shifted = significand >> shift;
            const bool sticky = (significand & ((u128{1} << shift) - 1)) != 0;
            kept = static_cast<std::uint64_t>(shifted >> 64);
            rest = static_cast<std::uint64_t>(shifted) | sticky;
        } else {
            kept = 0;
            rest = 1;  // less than half of the smallest subnormal
        }
        biased = 0;
    }
    biased += portable::roundToNearestEven(kept, rest);
    // A subnormal that rounded up to the smallest normal Number.
    if (biased == 0 && (kept & kLeadingBit))
        biased = 1;
    if (biased >= kInfinityExponent)
        return failed(signedInfinity(negative), kOverflowFlag);
    return exact({kept, static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased)});
}

int leadingZeros(u128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

Outcome<PortableNumber> add(NumberBits a, NumberBits b)
{
    if (isInfinite(a) || isInfinite(b)) {
        if (isInfinite(a) && isInfinite(b) && a.negative() != b.negative())
            return failed(kIndefinite, kInvalidFlag);
        return exact(isInfinite(a) ? a : b);
    }
    if (isZero(a))
        return exact(isZero(b) ? signedZero(a.negative() && b.negative()) : b);
    if (isZero(b))
        return exact(a);
    Unpacked x = unpack(a), y = unpack(b);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
        std::swap(x, y);
    // Both significands as 128-bit numbers with a bit of room for the carry;
    // the smaller one's bits shifted out leave a sticky lowest bit, which is
    // enough for the rounding, 60 bits further up.
    const u128 larger = u128{x.significand} << 63;
    u128 smaller = u128{y.significand} << 63;
    const int distance = x.exponent - y.exponent;
    if (distance >= 128)
        smaller = 1;
    else if (distance > 0)
        smaller = (smaller >> distance) | ((smaller & ((u128{1} << distance) - 1)) != 0);
    const u128 sum = x.negative == y.negative ? larger + smaller : larger - smaller;
    if (sum == 0)
        return exact(signedZero(false));  // x - x is +0 when rounding to nearest
    const int shift = leadingZeros(sum);
    return rounded(x.negative, x.exponent + 1 - shift, sum << shift);
}

Outcome<PortableNumber> multiply(NumberBits a, NumberBits b)
{
    const bool negative = a.negative() != b.negative();
    if (isInfinite(a) || isInfinite(b)) {
        if (isZero(a) || isZero(b))
            return failed(kIndefinite, kInvalidFlag);
        return exact(signedInfinity(negative));
    }
    if (isZero(a) || isZero(b))
        return exact(signedZero(negative));
    const Unpacked x = unpack(a), y = unpack(b);
    const u128 product = u128{x.significand} * y.significand;  // at least 2^126
    const int shift = (product >> 127) == 0 ? 1 : 0;
    return rounded(negative, x.exponent + y.exponent + 1 - shift, product << shift);
}

Outcome<PortableNumber> divide(NumberBits a, NumberBits b)
{
    const bool negative = a.negative() != b.negative();
    if (isInfinite(a))
        return isInfinite(b) ? failed(kIndefinite, kInvalidFlag) : exact(signedInfinity(negative));
    if (isInfinite(b))
        return exact(signedZero(negative));
    if (isZero(b))
        return isZero(a) ? failed(kIndefinite, kInvalidFlag) : failed(signedInfinity(negative), kZeroDivideFlag);
    if (isZero(a))
        return exact(signedZero(negative));
    const Unpacked x = unpack(a), y = unpack(b);
    // The dividend shifted so that the quotient has exactly 64 bits.
    const bool shorter = x.significand < y.significand;
    const u128 dividend = u128{x.significand} << (shorter ? 64 : 63);
    const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
    const auto remainder = static_cast<std::uint64_t>(dividend % y.significand);
    // The bits below the quotient as the rounding reads them: above, at or
    // below one half, and whether anything is left at all.
    std::uint64_t below = 0;
    if (remainder > y.significand - remainder)
        below = kLeadingBit | 1;
    else if (remainder == y.significand - remainder)
        below = kLeadingBit;
    else if (remainder != 0)
        below = 1;
    return rounded(negative, x.exponent - y.exponent - (shorter ? 1 : 0), (u128{quotient} << 64) | below);
}

}  // namespace

PortableNumber PortableNumber::fromInteger(std::uint64_t integer)
{
    if (integer == 0)
        return {};
    const int shift = std::countl_zero(integer);
    return fromBits({integer << shift, static_cast<std::uint16_t>(kExponentBias + 63 - shift)});
}

Outcome<PortableNumber> PortableNumber::apply(PortableNumber a, PortableNumber b, Operation operation)
{
    switch (operation) {
    case Operation::Add: return add(a.bits_, b.bits_);
    case Operation::Subtract: return add(a.bits_, (-b).bits_);
    case Operation::Multiply: return multiply(a.bits_, b.bits_);
    case Operation::Divide: return divide(a.bits_, b.bits_);
    }
    __builtin_unreachable();
}

std::partial_ordering operator<=>(PortableNumber a, PortableNumber b)
{
    const NumberBits x = a.bits_, y = b.bits_;
    const auto isNaN = [](NumberBits bits) { return isInfinite(bits) && bits.significand != kLeadingBit; };
    if (isNaN(x) || isNaN(y))
        return std::partial_ordering::unordered;
    if (isZero(x) && isZero(y))
        return std::partial_ordering::equivalent;
    // Among canonical Numbers of one sign the magnitude orders as the
    // exponent, then the significand.
    const auto magnitude = [](NumberBits bits) {
        return (u128{static_cast<std::uint16_t>(bits.biasedExponent())} << 64) | bits.significand;
    };
    if (x.negative() != y.negative())
        return x.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    return x.negative() ? magnitude(y) <=> magnitude(x) : magnitude(x) <=> magnitude(y);
}

}  // namespace calc
