#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "byte_runs.h"
#include "calculation.h"
#include "fpu_settings.h"
#include "number_format.h"
#include "power_tables.h"
#include "scanned_number.h"

namespace calc {

namespace {

// Reading runs under its own x87 settings and hands back the ones it found.
class ReadingSettings {
public:
    ReadingSettings() : found_(controlWord())
    {
        if (found_ != kControlWord)
            setControlWord(kControlWord);
    }
    ~ReadingSettings()
    {
        if (found_ != kControlWord)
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
// From 2^68 on, Numbers lie 32 or more apart, so adding a digit (at most 9,
// less than half that) rounds back to the same value: from there on a digit
// only multiplies M by ten, whichever digit it is, and that halves the x87
// work of a long mantissa.
class MantissaAccumulator {
public:
    void push(std::string_view digits)
    {
        std::size_t i = 0;
        for (; i < digits.size() && phase_ != Phase::TimesTenOnly; ++i)
            push(static_cast<unsigned>(digits[i] - '0'));
        for (; i < digits.size(); ++i)
            value_ = value_ * 10.0L;
    }

    Number value() const { return phase_ == Phase::Exact ? static_cast<Number>(exact_) : value_; }

private:
    static constexpr Number kDigitsNoLongerAdd = 0x1p68L;

    enum class Phase { Exact, Rounded, TimesTenOnly };

    void push(unsigned digit)
    {
        if (phase_ == Phase::Exact) {
            if (exact_ <= (UINT64_MAX - 9) / 10) {
                exact_ = exact_ * 10 + digit;
                return;
            }
            phase_ = Phase::Rounded;
            value_ = static_cast<Number>(exact_);
        }
        value_ = value_ * 10.0L;
        value_ = value_ + static_cast<Number>(digit);
        if (value_ >= kDigitsNoLongerAdd)
            phase_ = Phase::TimesTenOnly;
    }

    std::uint64_t exact_ = 0;
    Number value_ = 0;
    Phase phase_ = Phase::Exact;
};

// A power above the zero cut-off has p below 5120, so p / 512 stays within
// the large powers.
static_assert((-kZeroPower - 1) / 512 < static_cast<std::int64_t>(std::size(kReadPowersLarge)));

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

// The mantissa's digits from its first non-zero one on. Leading zeros keep
// M at zero (0 times 10 plus 0 is exactly +0), so they are skipped without
// arithmetic, however many there are.
struct SignificantDigits {
    std::string_view integer, fraction;
    std::size_t count() const { return integer.size() + fraction.size(); }
};

SignificantDigits significantDigits(const ScannedNumber &scanned)
{
    const std::size_t integerStart = runOfByteEnd(scanned.integerDigits, 0, '0');
    if (integerStart < scanned.integerDigits.size())
        return {scanned.integerDigits.substr(integerStart), scanned.fractionDigits};
    return {{}, scanned.fractionDigits.substr(runOfByteEnd(scanned.fractionDigits, 0, '0'))};
}

// An M of k significant digits is at least 10^(k-1), less rounding errors of
// a relative 2^-64 per step, while the largest Number lies below 10^4933. So
// an M of more digits than this always passes it, whatever the rounding, and
// the text is rejected without working M out; an M of this many or fewer
// can pass it only at its last digit, which the test after M sees.
constexpr std::size_t kMostSignificantDigits = std::numeric_limits<Number>::max_exponent10 + 1;

// The value of a scanned text, or nullopt when M or the scaled value
// overflows. An overflowed M rejects the text even where the power would
// make the value zero: the overflow happened on the way, and that is what
// counts.
std::optional<Number> valueOf(const ScannedNumber &scanned)
{
    const SignificantDigits digits = significantDigits(scanned);
    if (digits.count() > kMostSignificantDigits)
        return std::nullopt;
    MantissaAccumulator mantissa;
    mantissa.push(digits.integer);
    mantissa.push(digits.fraction);
    Number value = mantissa.value();
    if (std::isinf(value))
        return std::nullopt;
    const std::int64_t power =
        scanned.exponent - static_cast<std::int64_t>(scanned.fractionDigits.size());
    if (power <= kZeroPower)
        value = 0;
    else if (power != 0)
        value = scaleByPowerOfTen(value, power);
    // Each step is judged on its rounded result, so a product that rounds
    // down to the largest Number is no overflow; multiplying further cannot
    // bring an infinity back, so testing the final value suffices.
    if (std::isinf(value))
        return std::nullopt;
    return scanned.negative ? -value : value;
}

}  // namespace

// Reading can raise no invalid operation or division by zero, and an
// overflow always ends in rejection, so an accepted text leaves no failure
// flag behind; a rejected one clears what its overflow set. The sticky
// inexact and underflow flags of a good read stay, as clearing them costs a
// serialising fnclex on every read and nothing depends on them.
std::optional<Number> ReadNumberIfValid(std::string_view text)
{
    ReadingSettings settings;
    const std::optional<ScannedNumber> scanned = scanNumber(text, decimalSeparator());
    const std::optional<Number> value = scanned ? valueOf(*scanned) : std::nullopt;
    if (!value)
        clearFlags();
    return value;
}

Number ReadNumber(std::string_view text)
{
    if (const std::optional<Number> value = ReadNumberIfValid(text))
        return *value;
    std::string message;
    message.reserve(kRefusalOpening.size() + text.size() + kRefusalClosing.size());
    message += kRefusalOpening;
    message += text;
    message += kRefusalClosing;
    throw EConvertError(std::move(message));
}

}  // namespace calc
