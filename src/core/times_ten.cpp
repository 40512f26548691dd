#include "times_ten.h"

#include <cstdint>

namespace calc {

namespace {

// With the significand m in [2^63, 2^64), 10m = 2 * 5m and 5m lies in
// [2^65.3, 2^66.3): rounded to 64 bits it is 5m / 4 below 2^66 and 5m / 8
// from there on, the exponent going up by 3 or 4. Both quotients are sums
// of shifted copies of m, whose dropped low bits, with the rounding,
// leave a small correction that depends on the low bits of m alone.
// kFiveM66 is the least m whose 5m reaches 2^66.
constexpr std::uint64_t kFiveM66 = static_cast<std::uint64_t>(((static_cast<unsigned __int128>(1) << 66) + 4) / 5);

// round(5m / 2^shift) less the sum of shifted copies, for an m that has
// only its low bits: the higher bits add a multiple of 2^shift to 5m and
// its share to the copies, so they leave the correction as it is.
constexpr std::uint64_t correction(std::uint64_t low, int shift)
{
    const std::uint64_t fiveM = 5 * low;
    std::uint64_t rounded = fiveM >> shift;
    const std::uint64_t rest = fiveM & ((1u << shift) - 1), half = 1u << (shift - 1);
    rounded += static_cast<std::uint64_t>(rest > half || (rest == half && (rounded & 1) != 0));
    const std::uint64_t copies = shift == 2 ? low + (low >> 2) : (low >> 1) + (low >> 3);
    return rounded - copies;
}

// The corrections packed into one word each, so that finding one is a shift
// and a mask rather than a load: 1 bit for each of m mod 8 below 2^66, 2
// bits for each of m mod 16 from there on, repeated to fill the word. The
// field's place is then m mod 64 or 2m mod 64, the count a 64-bit shift
// takes anyway, so the index needs no masking of its own.
constexpr std::uint64_t packedCorrections(int shift)
{
    const std::uint64_t period = shift == 2 ? 8 : 16, width = shift == 2 ? 1 : 2;
    std::uint64_t packed = 0;
    for (std::uint64_t field = 0; field < 64 / width; ++field)
        packed |= correction(field % period, shift) << (width * field);
    return packed;
}

constexpr std::uint64_t kCorrectionsBy4 = packedCorrections(2), kCorrectionsBy8 = packedCorrections(3);

}  // namespace

NumberBits timesTenRepeatedly(NumberBits positiveNormal, std::size_t times)
{
    std::uint64_t m = positiveNormal.significand;
    std::int64_t exponent = positiveNormal.biasedExponent();
    for (std::size_t i = 0; i < times; ++i) {
        if (m < kFiveM66) {
            m = m + (m >> 2) + ((kCorrectionsBy4 >> (m & 63)) & 1);
            exponent += 3;
        } else {
            m = (m >> 1) + (m >> 3) + ((kCorrectionsBy8 >> ((2 * m) & 63)) & 3);
            exponent += 4;
        }
    }
    // The exponent only grows, so a product past the largest Number shows in
    // the last one; from an infinity on, every product is that infinity.
    if (exponent >= kExponentMask)
        return {std::uint64_t{1} << 63, kExponentMask};
    return {m, static_cast<std::uint16_t>(exponent)};
}

}  // namespace calc
