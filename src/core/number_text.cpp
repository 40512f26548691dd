#include <cstdint>
#include <cstring>

#include "calculation.h"
#include "decimal_rounding.h"

namespace calc {

namespace {

struct Bits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

Bits bitsOf(Number value)
{
    Bits bits;
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char *>(&value) + 8, 2);
    return bits;
}

// Up to 15 significant digits d1...dk (no trailing zero) and the decimal
// exponent X of 0.d1...dk * 10^X.
struct Digits15 {
    char text[15];
    int count;
    int exponent;
};

// The second rounding works on the 18 digits of the first, not on the value:
// the 16th digit alone decides, so 999999999999999.5 becomes 1E15.
Digits15 roundTo15Digits(Decimal18 decimal)
{
    std::uint64_t kept = decimal.digits / 1000;
    if (decimal.digits % 1000 >= 500)
        ++kept;
    int exponent = decimal.exponent;
    if (kept == 1'000'000'000'000'000u) {
        kept = 100'000'000'000'000u;
        ++exponent;
    }
    Digits15 digits{{}, 15, exponent};
    for (int i = 14; i >= 0; --i) {
        digits.text[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    while (digits.text[digits.count - 1] == '0')
        --digits.count;
    return digits;
}

void appendExponent(std::string &out, int power)
{
    out += 'E';
    if (power < 0)
        out += '-';
    char reversed[8];
    int length = 0;
    unsigned magnitude = static_cast<unsigned>(power < 0 ? -power : power);
    do {
        reversed[length++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (length > 0)
        out += reversed[--length];
}

}  // namespace

std::string NumberText(Number value)
{
    const Bits bits = bitsOf(value);
    const int biasedExponent = bits.signAndExponent & 0x7FFF;
    // Zero, and everything below the smallest normal Number, prints "0".
    if (biasedExponent == 0)
        return "0";

    const Digits15 digits =
        roundTo15Digits(roundTo18Digits(bits.significand, biasedExponent - 16383 - 63));
    const std::string_view separator = decimalSeparator();
    const std::string_view significant(digits.text, static_cast<std::size_t>(digits.count));
    const int x = digits.exponent;

    std::string out;
    out.reserve(32);
    if (bits.signAndExponent & 0x8000)
        out += '-';
    if (x > 15 || x < -3) {
        out += significant[0];
        if (digits.count > 1) {
            out += separator;
            out += significant.substr(1);
        }
        appendExponent(out, x - 1);
    } else if (x >= 1) {
        const auto whole = static_cast<std::size_t>(x);
        out += significant.substr(0, whole);
        if (significant.size() < whole)
            out.append(whole - significant.size(), '0');
        else if (significant.size() > whole) {
            out += separator;
            out += significant.substr(whole);
        }
    } else {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-x), '0');
        out += significant;
    }
    return out;
}

}  // namespace calc
