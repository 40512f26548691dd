#include <cmath>
#include <cstdint>

#include "calculation.h"
#include "fpu_settings.h"

namespace calc {

namespace {

#include "read_powers.inc"

// Reading runs under its own x87 settings and hands back the ones it found.
class ReadingSettings {
public:
    ReadingSettings() : found_(controlWord())
    {
        if (found_ != kReadingControlWord)
            setControlWord(kReadingControlWord);
    }
    ~ReadingSettings()
    {
        if (found_ != kReadingControlWord)
            setControlWord(found_);
    }
    ReadingSettings(const ReadingSettings &) = delete;
    ReadingSettings &operator=(const ReadingSettings &) = delete;

private:
    std::uint16_t found_;
};

// M, built digit by digit as "times ten, then plus the digit", each step
// rounded to nearest. While M fits in 64 bits both steps are exact, so an
// integer carries it until then: the same value, without the x87 latency.
class MantissaAccumulator {
public:
    void push(unsigned digit)
    {
        if (!wide_) {
            if (exact_ <= (UINT64_MAX - 9) / 10) {
                exact_ = exact_ * 10 + digit;
                return;
            }
            wide_ = true;
            value_ = static_cast<Number>(exact_);
        }
        value_ = value_ * 10.0L;
        value_ = value_ + static_cast<Number>(digit);
    }

    Number value() const { return wide_ ? value_ : static_cast<Number>(exact_); }

private:
    std::uint64_t exact_ = 0;
    Number value_ = 0;
    bool wide_ = false;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A power 5120 or more below M's last digit yields zero, which also keeps the
// three table factors within their tables.
constexpr std::int64_t kZeroPower = -5120;

Number scaleByPowerOfTen(Number value, std::int64_t power)
{
    const bool up = power > 0;
    const auto p = static_cast<std::uint64_t>(up ? power : -power);
    const Number factors[] = {kReadPowersSmall[p % 32], kReadPowersMiddle[(p / 32) % 16],
                              kReadPowersLarge[p / 512]};
    for (const Number factor : factors) {
        if (factor == 1.0L)
            continue;
        value = up ? value * factor : value / factor;
    }
    return value;
}

// Reading can raise no invalid operation or division by zero, and an
// overflow always ends in rejection, so an accepted text leaves no failure
// flag behind; a rejected one clears what its overflow set. The sticky
// inexact and underflow flags of a good read stay, as clearing them costs a
// serialising fnclex on every read and nothing depends on them.
[[noreturn]] void reject(std::string_view text)
{
    clearFlags();
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

}  // namespace

Number ReadNumber(std::string_view text)
{
    ReadingSettings settings;
    const std::string_view separator = decimalSeparator();
    const std::size_t end = text.size();
    std::size_t i = 0;

    while (i < end && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    MantissaAccumulator mantissa;
    bool hasMantissa = false;
    for (; i < end && isDigit(text[i]); ++i) {
        mantissa.push(static_cast<unsigned>(text[i] - '0'));
        hasMantissa = true;
    }
    std::int64_t fractionDigits = 0;
    if (text.substr(i).starts_with(separator)) {
        i += separator.size();
        hasMantissa = true;
        for (; i < end && isDigit(text[i]); ++i) {
            mantissa.push(static_cast<unsigned>(text[i] - '0'));
            ++fractionDigits;
        }
    }
    if (!hasMantissa)
        reject(text);

    std::int64_t exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Digits are taken while the exponent so far is below 500; a digit
        // left over after that fails the end-of-text test below.
        for (; i < end && isDigit(text[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        reject(text);

    Number value = mantissa.value();
    // An overflowed M rejects the text even where the power would make the
    // value zero: the overflow happened on the way, and that is what counts.
    if (std::isinf(value))
        reject(text);
    const std::int64_t power = exponent - fractionDigits;
    if (power <= kZeroPower)
        value = 0;
    else if (power != 0)
        value = scaleByPowerOfTen(value, power);
    // Each step is judged on its rounded result, so a product that rounds
    // down to the largest Number is no overflow; multiplying further cannot
    // bring an infinity back, so testing the final value suffices.
    if (std::isinf(value))
        reject(text);
    return negative ? -value : value;
}

}  // namespace calc
