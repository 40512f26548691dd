#include <cstdint>
#include <iterator>

#include "byte_runs.h"
#include "calculation.h"
#include "number_format.h"
#include "number_paths.h"
#include "power_tables.h"
#include "scanned_number.h"
#include "times_ten.h"

namespace calc {

namespace {

// M, built digit by digit as "times ten, then plus the digit", each step
// rounded to nearest. While M fits in 64 bits both steps are exact, so an
// integer carries it until then: the same value, without the latency of
// the Number's arithmetic. From 2^68 on, Numbers lie 32 or more apart, so
// adding a digit (at most 9, less than half that) rounds back to the same
// value: from there on a digit only multiplies M by ten, whichever digit it
// is, and that halves the work of a long mantissa; those multiplications
// run in integer steps, whose chain is shorter than the Number's.
template <class N>
class MantissaAccumulator {
public:
    void push(std::string_view digits)
    {
        std::size_t i = 0;
        for (; i < digits.size() && phase_ != Phase::TimesTenOnly; ++i)
            push(static_cast<unsigned>(digits[i] - '0'));
        if (i < digits.size())
            value_ = N::fromBits(timesTenRepeatedly(value_.bits(), digits.size() - i));
    }

    N value() const { return phase_ == Phase::Exact ? N::fromInteger(exact_) : value_; }

private:
    static N digitsNoLongerAdd() { return N::fromBits({std::uint64_t{1} << 63, kExponentBias + 68}); }

    enum class Phase { Exact, Rounded, TimesTenOnly };

    void push(unsigned digit)
    {
        if (phase_ == Phase::Exact) {
            if (exact_ <= (UINT64_MAX - 9) / 10) {
                exact_ = exact_ * 10 + digit;
                return;
            }
            phase_ = Phase::Rounded;
            value_ = N::fromInteger(exact_);
        }
        value_ = value_ * N::fromInteger(10);
        value_ = value_ + N::fromInteger(digit);
        if (value_ >= digitsNoLongerAdd())
            phase_ = Phase::TimesTenOnly;
    }

    std::uint64_t exact_ = 0;
    N value_{};
    Phase phase_ = Phase::Exact;
};

// A power above the zero cut-off has p below 5120, so p / 512 stays within
// the large powers.
static_assert((-kZeroPower - 1) / 512 < static_cast<std::int64_t>(std::size(kReadPowersLarge)));

// The factors 10^(p mod 32), 10^(32 * ((p div 32) mod 16)) and
// 10^(512 * (p div 512)) in turn, each entry 0 (10^0) skipped.
template <class N>
N scaleByPowerOfTen(N value, std::int64_t power)
{
    const bool up = power > 0;
    const auto p = static_cast<std::uint64_t>(up ? power : -power);
    const struct {
        const NumberBits *table;
        std::uint64_t index;
    } factors[] = {{kReadPowersSmall, p % 32}, {kReadPowersMiddle, (p / 32) % 16}, {kReadPowersLarge, p / 512}};
    for (const auto &factor : factors) {
        if (factor.index == 0)
            continue;
        const N power10 = N::fromBits(factor.table[factor.index]);
        value = up ? value * power10 : value / power10;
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
constexpr std::size_t kMostSignificantDigits = kMaxDecimalExponent + 1;

// The value of a scanned text, or nullopt when M or the scaled value
// overflows. An overflowed M rejects the text even where the power would
// make the value zero: the overflow happened on the way, and that is what
// counts.
template <class N>
std::optional<N> valueOf(const ScannedNumber &scanned)
{
    const SignificantDigits digits = significantDigits(scanned);
    if (digits.count() > kMostSignificantDigits)
        return std::nullopt;
    MantissaAccumulator<N> mantissa;
    mantissa.push(digits.integer);
    mantissa.push(digits.fraction);
    N value = mantissa.value();
    if (!value.isFinite())
        return std::nullopt;
    const std::int64_t power =
        scanned.exponent - static_cast<std::int64_t>(scanned.fractionDigits.size());
    if (power <= kZeroPower)
        value = N{};
    else if (power != 0)
        value = scaleByPowerOfTen(value, power);
    // Each step is judged on its rounded result, so a product that rounds
    // down to the largest Number is no overflow; multiplying further cannot
    // bring an infinity back, so testing the final value suffices.
    if (!value.isFinite())
        return std::nullopt;
    return scanned.negative ? -value : value;
}

// Reading can raise no invalid operation or division by zero, and an
// overflow always ends in rejection, so an accepted text leaves no failure
// flag behind; a rejected one discards what its overflow set.
template <class N>
std::optional<N> readNumberIfValidAs(std::string_view text)
{
    typename N::ReadingSettings settings;
    const std::optional<ScannedNumber> scanned = scanNumber(text, decimalSeparator());
    const std::optional<N> value = scanned ? valueOf<N>(*scanned) : std::nullopt;
    if (!value)
        settings.discardFailures();
    return value;
}

}  // namespace

template <class N>
N readNumberAs(std::string_view text)
{
    if (const std::optional<N> value = readNumberIfValidAs<N>(text))
        return *value;
    std::string message;
    message.reserve(kRefusalOpening.size() + text.size() + kRefusalClosing.size());
    message += kRefusalOpening;
    message += text;
    message += kRefusalClosing;
    throw EConvertError(std::move(message));
}

template PortableNumber readNumberAs(std::string_view);
#if CALC_HAS_X87
template X87Number readNumberAs(std::string_view);
#endif

Number ReadNumber(std::string_view text)
{
    return readNumberAs<Number>(text);
}

std::optional<Number> ReadNumberIfValid(std::string_view text)
{
    return readNumberIfValidAs<Number>(text);
}

}  // namespace calc
