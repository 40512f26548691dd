#pragma once

#include <limits>

#include "number_format.h"

namespace calc {

// A Number is the x87 double-extended format: 1 sign bit, a 15-bit exponent
// and a 64-bit significand with an explicit leading bit. Every operand,
// intermediate value and result has it; nothing is narrowed on the way.
using Number = long double;

static_assert(std::numeric_limits<Number>::digits == kSignificandBits &&
                  std::numeric_limits<Number>::max_exponent == kMaxExponent + 1 &&
                  std::numeric_limits<Number>::min_exponent == kMinNormalExponent + 1,
              "the calculator needs the x87 80-bit long double");

enum class Operation { Add, Subtract, Multiply, Divide };

}  // namespace calc
