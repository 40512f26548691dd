#pragma once

#include <cstdint>

namespace calc {

enum class Operation { Add, Subtract, Multiply, Divide };

// The conditions an operation raises that are failures, as the x87 status
// word has them; the others (denormal operand, underflow, inexact) quietly
// give the format's default result and are not reported.
inline constexpr std::uint16_t kInvalidFlag = 0x01;
inline constexpr std::uint16_t kZeroDivideFlag = 0x04;
inline constexpr std::uint16_t kOverflowFlag = 0x08;
inline constexpr std::uint16_t kFailureFlags = kInvalidFlag | kZeroDivideFlag | kOverflowFlag;

// An operation's rounded result (the default one after a failure: an
// infinity, or the x87's indefinite NaN) and the failures it raised.
template <class N>
struct Outcome {
    N value;
    std::uint16_t failures;
};

}  // namespace calc
