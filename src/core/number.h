#pragma once

#include "fpu_settings.h"
#include "operation.h"
#include "portable_number.h"
#if CALC_HAS_X87
#include "x87_number.h"
#endif

namespace calc {

// A Number is the x87 double-extended format: 1 sign bit, a 15-bit exponent
// and a 64-bit significand with an explicit leading bit. Every operand,
// intermediate value and result has it; nothing is narrowed on the way.
//
// Where the CPU has the x87 its own arithmetic is the Number; elsewhere (and
// in a build configured with VYCHISLON_PORTABLE_NUMBER=ON) it is
// PortableNumber, the same format and operations in integer arithmetic.
// Both provide one interface, over which reading is written once; printing
// needs only the bits.
#if CALC_HAS_X87 && !defined(VYCHISLON_PORTABLE_NUMBER)
#define CALC_NUMBER_IS_X87 1
using Number = X87Number;
#else
#define CALC_NUMBER_IS_X87 0
using Number = PortableNumber;
#endif

}  // namespace calc
