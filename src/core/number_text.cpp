#include <cstdint>
#include <cstring>

#include "calculation.h"
#include "decimal_rounding.h"
#include "number_format.h"

namespace calc {

namespace {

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

// The longest text: "-", 15 digits, a separator of up to four bytes, "E-4932".
class TextBuffer {
public:
    void append(char c) { bytes_[length_++] = c; }
    void append(std::string_view text)
    {
        std::memcpy(bytes_ + length_, text.data(), text.size());
        length_ += text.size();
    }
    void appendZeros(std::size_t count)
    {
        std::memset(bytes_ + length_, '0', count);
        length_ += count;
    }
    void appendExponent(int power)
    {
        append('E');
        if (power < 0)
            append('-');
        char reversed[8];
        int count = 0;
        unsigned magnitude = static_cast<unsigned>(power < 0 ? -power : power);
        do {
            reversed[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        while (count > 0)
            append(reversed[--count]);
    }
    std::string text() const { return {bytes_, length_}; }

private:
    char bytes_[40];
    std::size_t length_ = 0;
};

}  // namespace

std::string NumberText(Number value)
{
    const NumberBits bits = value.bits();
    const int biasedExponent = bits.biasedExponent();
    // Zero, and everything below the smallest normal Number, prints "0".
    if (biasedExponent == 0)
        return "0";

    // The value is the significand times 2^binaryExponent.
    const int binaryExponent = biasedExponent - kExponentBias - (kSignificandBits - 1);
    const Digits15 digits = roundTo15Digits(roundTo18Digits(bits.significand, binaryExponent));
    const std::string_view separator = decimalSeparator();
    const std::string_view significant(digits.text, static_cast<std::size_t>(digits.count));
    const int x = digits.exponent;

    TextBuffer out;
    if (bits.negative())
        out.append('-');
    if (x > 15 || x < -3) {
        out.append(significant[0]);
        if (digits.count > 1) {
            out.append(separator);
            out.append(significant.substr(1));
        }
        out.appendExponent(x - 1);
    } else if (x >= 1) {
        const auto whole = static_cast<std::size_t>(x);
        out.append(significant.substr(0, whole));
        if (significant.size() < whole)
            out.appendZeros(whole - significant.size());
        else if (significant.size() > whole) {
            out.append(separator);
            out.append(significant.substr(whole));
        }
    } else {
        out.append('0');
        out.append(separator);
        out.appendZeros(static_cast<std::size_t>(-x));
        out.append(significant);
    }
    return out.text();
}

}  // namespace calc
