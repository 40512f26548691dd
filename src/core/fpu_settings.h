#pragma once

#include <cstdint>

#include "operation.h"

// CALC_HAS_X87: the CPU has the x87 and long double is its double-extended
// format (x86-64 with GCC or Clang, on Linux and with mingw-w64).
#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
#define CALC_HAS_X87 1
#else
#define CALC_HAS_X87 0
#endif

namespace calc {

#if CALC_HAS_X87

// The x87 settings of the process, and of reading too: 64-bit precision,
// rounding to nearest with ties to even, and every exception masked.
// Unmasked traps would also fire inside the toolkit, font and graphics code,
// so invalid operation, division by zero and overflow are made failures by
// testing the condition flags after each operation instead (see
// X87Number::apply).
inline constexpr std::uint16_t kControlWord = 0x133F;

inline std::uint16_t controlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void setControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}

// The six condition flags of the x87 status word.
inline std::uint16_t statusFlags()
{
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=a"(word));
    return word & 0x3F;
}

inline void clearFlags()
{
    asm volatile("fnclex");
}

// Called once at start, before any window exists, and again after a failed
// operation, so that no flag is left set. Where the x87 exists it is set up
// even when the portable Number is the one in use: the tests hold the two
// against each other.
inline void establishFloatingPointSettings()
{
    setControlWord(kControlWord);
    clearFlags();
}

#else

// The portable Number keeps no settings and no flags.
inline void establishFloatingPointSettings() {}

#endif

}  // namespace calc
