#include "decimal_rounding.h"

#include <optional>

#include "big_unsigned.h"
#include "number_format.h"
#include "power_tables.h"

namespace calc {

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t k1e17 = 100'000'000'000'000'000u;
constexpr std::uint64_t k1e18 = 1'000'000'000'000'000'000u;

constexpr std::uint64_t kSmallPowers[19] = {
    1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u,
    10000000000u, 100000000000u, 1000000000000u, 10000000000000u, 100000000000000u,
    1000000000000000u, 10000000000000000u, 100000000000000000u, 1000000000000000000u};

// The value times 10^s, as its integer part and where its fraction stands
// against one half (-1 below, 0 at, +1 above). The integer part has 18 or 19
// digits, so it fits in 64 bits: roundTo18Digits picks s to make it so.
struct Scaled {
    std::uint64_t integer;
    int fractionVersusHalf;
};

int floorDivide(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// 64 bits of a 256-bit number (four words, least significant first) starting
// at bit `position`; bits outside the number read as zero.
std::uint64_t bitsAt(const std::uint64_t (&words)[4], int position)
{
    auto word = [&](int index) -> std::uint64_t {
        return index >= 0 && index < 4 ? words[index] : 0;
    };
    const int index = floorDivide(position, 64);
    const int offset = position - 64 * index;
    if (offset == 0)
        return word(index);
    return (word(index) >> offset) | (word(index + 1) << (64 - offset));
}

// The fast path: significand * 10^b * P exactly, where P is the table's
// 128-bit approximation of 10^(19a), s = 19a + b. P's relative error is below
// 2^-128, so the result is off by less than 2^-64 of a unit; it answers only
// when that cannot matter.
std::optional<Scaled> scaleFast(std::uint64_t significand, int binaryExponent, int s)
{
    const int a = floorDivide(s, kPrintPowerStep);
    const int b = s - kPrintPowerStep * a;
    const Pow10x128 &power = kPrintPowers[a - kPrintPowerMinIndex];

    const u128 left = u128{significand} * kSmallPowers[b];
    const u128 leftLow = static_cast<std::uint64_t>(left), leftHigh = left >> 64;
    const u128 p0 = leftLow * power.low, p1 = leftLow * power.high;
    const u128 p2 = leftHigh * power.low, p3 = leftHigh * power.high;
    std::uint64_t words[4];
    words[0] = static_cast<std::uint64_t>(p0);
    u128 middle = (p0 >> 64) + static_cast<std::uint64_t>(p1) + static_cast<std::uint64_t>(p2);
    words[1] = static_cast<std::uint64_t>(middle);
    middle = (middle >> 64) + (p1 >> 64) + (p2 >> 64) + static_cast<std::uint64_t>(p3);
    words[2] = static_cast<std::uint64_t>(middle);
    words[3] = static_cast<std::uint64_t>((middle >> 64) + (p3 >> 64));

    const int shift = -(binaryExponent + power.exp2);
    const std::uint64_t integer = bitsAt(words, shift);
    const std::uint64_t fraction = bitsAt(words, shift - 64);

    // A margin far wider than the error: near one half the rounding is in
    // doubt, and near a whole number the decimal exponent is, when the
    // integer part sits at either end of the 18-digit range.
    constexpr std::uint64_t kMargin = std::uint64_t{1} << 16;
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    const bool nearHalf = fraction - (kHalf - kMargin) <= 2 * kMargin;
    const bool nearWhole = fraction <= kMargin || fraction >= 0 - kMargin;
    const bool atRangeEnd = integer + 1 - k1e17 <= 1 || integer + 1 - k1e18 <= 1;
    if (nearHalf || (nearWhole && atRangeEnd))
        return std::nullopt;
    return Scaled{integer, fraction > kHalf ? 1 : -1};
}

// The exact path: significand * 5^s * 2^(binaryExponent + s) as a fraction of
// two big integers, divided out.
Scaled scaleExact(std::uint64_t significand, int binaryExponent, int s)
{
    BigUnsigned numerator(significand), denominator(1);
    if (s >= 0)
        numerator.multiplyByPowerOfFive(static_cast<unsigned>(s));
    else
        denominator.multiplyByPowerOfFive(static_cast<unsigned>(-s));
    const int twos = binaryExponent + s;
    if (twos >= 0)
        numerator.shiftLeft(static_cast<unsigned>(twos));
    else
        denominator.shiftLeft(static_cast<unsigned>(-twos));
    const std::uint64_t integer = numerator.divideSmallQuotient(denominator);
    numerator.shiftLeft(1);  // now twice the remainder
    return {integer, compare(numerator, denominator)};
}

// The fast path where it can tell, the exact one where it cannot.
Scaled scale(std::uint64_t significand, int binaryExponent, int s)
{
    const std::optional<Scaled> fast = scaleFast(significand, binaryExponent, s);
    return fast ? *fast : scaleExact(significand, binaryExponent, s);
}

}  // namespace

Decimal18 roundTo18Digits(std::uint64_t significand, int binaryExponent)
{
    // The value lies in [2^k, 2^(k+1)), so its decimal exponent is that of
    // 2^k or one more. Scaled for the first, it shows 18 digits or 19; with
    // 19 one more scaling, for the second, gives the 18.
    int exponent = decimalExponentOfPowerOfTwo(binaryExponent + kSignificandBits - 1);
    Scaled scaled = scale(significand, binaryExponent, 18 - exponent);
    if (scaled.integer >= k1e18) {
        ++exponent;
        scaled = scale(significand, binaryExponent, 18 - exponent);
    }
    const bool up = scaled.fractionVersusHalf > 0 ||
                    (scaled.fractionVersusHalf == 0 && (scaled.integer & 1) != 0);
    const std::uint64_t digits = scaled.integer + up;
    if (digits == k1e18)
        return {k1e17, exponent + 1};
    return {digits, exponent};
}

}  // namespace calc
