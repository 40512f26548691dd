#pragma once

// A slow, plainly correct model of the calculation step on exact rationals
// (GMP), against which the fast core is checked on generated cases. It shares
// no code with the core: every rounding here is done from first principles on
// the exact value.

#include <gmpxx.h>

#include <optional>
#include <string>

#include "number.h"

namespace reference {

// The format and the reading limits, written here again rather than taken
// from the core; a test pins the core's constants to these.
inline constexpr long kSignificandBits = 64;
inline constexpr long kExponentBits = 15;
inline constexpr long kExponentBias = 16383;
inline constexpr long kMinNormalExponent = -16382;  // 2^-16382, the smallest normal Number
inline constexpr long kMaxExponent = 16383;         // the largest is just below 2^16384
inline constexpr long kExponentCutOff = 500;        // exponent digits are taken while below it
inline constexpr long kZeroPower = -5120;           // 10^n for n at or below it gives zero

// An exact Number: its value, and the sign for zero.
struct Exact {
    mpq_class value;
    bool negativeZero = false;
};

// The operand parts a generated text is made of.
struct OperandParts {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    long exponent = 0;
};

// Rounds to the nearest Number (64 significant bits, subnormals down to
// 2^-16445, ties to even); nullopt when the rounded magnitude exceeds the
// largest Number.
std::optional<mpq_class> roundToNumber(const mpq_class &exact);

// The value of an accepted text; nullopt when reading rejects it by overflow.
std::optional<Exact> readValue(const OperandParts &parts);

// The result, or the name of the failure class.
struct Outcome {
    std::optional<Exact> value;
    std::string failure;
};
Outcome apply(const Exact &a, const Exact &b, calc::Operation operation);

std::string numberText(const Exact &value, const std::string &separator);

// The exact value of a finite Number, from its bits.
mpq_class exactValueOf(calc::NumberBits bits);
inline mpq_class exactValueOf(calc::Number value) { return exactValueOf(value.bits()); }

}  // namespace reference
