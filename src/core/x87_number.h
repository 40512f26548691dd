#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>

#include "fpu_settings.h"
#include "number_format.h"
#include "operation.h"

#if !CALC_HAS_X87
#error "x87_number.h is for CPUs with the x87"
#endif

namespace calc {

static_assert(std::numeric_limits<long double>::digits == kSignificandBits &&
                  std::numeric_limits<long double>::max_exponent == kMaxExponent + 1 &&
                  std::numeric_limits<long double>::min_exponent == kMinNormalExponent + 1,
              "the x87 Number needs the 80-bit long double");

// The Number on the x87 itself: a long double, whose arithmetic runs under
// the settings the process establishes (64-bit precision, rounding to
// nearest, every exception masked).
class X87Number {
public:
    constexpr X87Number() = default;  // +0

    static X87Number fromBits(NumberBits bits)
    {
        X87Number number;
        std::memcpy(&number.value_, &bits.significand, 8);
        std::memcpy(reinterpret_cast<char *>(&number.value_) + 8, &bits.signAndExponent, 2);
        return number;
    }
    static X87Number fromInteger(std::uint64_t integer) { return X87Number(static_cast<long double>(integer)); }

    NumberBits bits() const
    {
        NumberBits bits;
        std::memcpy(&bits.significand, &value_, 8);
        std::memcpy(&bits.signAndExponent, reinterpret_cast<const char *>(&value_) + 8, 2);
        return bits;
    }
    bool isFinite() const { return std::isfinite(value_); }

    X87Number operator-() const { return X87Number(-value_); }

    // The operation as one x87 instruction, with the failure flags it
    // raised; after a failure the settings are established afresh.
    static Outcome<X87Number> apply(X87Number a, X87Number b, Operation operation);

    // The operations with their failures masked, as reading runs them.
    friend X87Number operator+(X87Number a, X87Number b) { return X87Number(a.value_ + b.value_); }
    friend X87Number operator-(X87Number a, X87Number b) { return X87Number(a.value_ - b.value_); }
    friend X87Number operator*(X87Number a, X87Number b) { return X87Number(a.value_ * b.value_); }
    friend X87Number operator/(X87Number a, X87Number b) { return X87Number(a.value_ / b.value_); }

    friend std::partial_ordering operator<=>(X87Number a, X87Number b) { return a.value_ <=> b.value_; }
    friend bool operator==(X87Number a, X87Number b) { return a.value_ == b.value_; }

    // Reading runs under its own x87 settings and hands back the ones it
    // found. An overflow while reading always ends in rejection, which
    // clears the flag it set; the sticky inexact and underflow flags of a
    // good read stay, as clearing them costs a serialising fnclex on every
    // read and nothing depends on them.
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

        void discardFailures() { clearFlags(); }

    private:
        std::uint16_t found_;
    };

private:
    explicit X87Number(long double value) : value_(value) {}

    long double value_ = 0;
};

}  // namespace calc
