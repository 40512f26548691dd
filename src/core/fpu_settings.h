#pragma once

#include <cstdint>

namespace calc {

// The x87 settings of the process, and of reading too: 64-bit precision,
// rounding to nearest with ties to even, and every exception masked.
// Unmasked traps would also fire inside the toolkit, font and graphics code,
// so invalid operation, division by zero and overflow are made failures by
// testing the condition flags after each operation instead (see
// ApplyOperation).
inline constexpr std::uint16_t kControlWord = 0x133F;

// The condition flags that are failures; the others (denormal operand,
// underflow, inexact) quietly give the default result.
inline constexpr std::uint16_t kInvalidFlag = 0x01;
inline constexpr std::uint16_t kZeroDivideFlag = 0x04;
inline constexpr std::uint16_t kOverflowFlag = 0x08;
inline constexpr std::uint16_t kFailureFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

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
// operation, so that no flag is left set.
inline void establishFloatingPointSettings()
{
    setControlWord(kControlWord);
    clearFlags();
}

}  // namespace calc
