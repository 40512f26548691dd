#pragma once

// The whole calculation step on the exact reference: the operand syntax
// read afresh from its rules, and the outcome written as the tests and the
// fuzzer compare it. Like the reference, it shares no code with the core.

#include <optional>
#include <string>
#include <string_view>

#include "exact_reference.h"

namespace reference {

// The parts of an accepted operand text, or nullopt when it is not one. The
// separator is one character that is no digit, sign, blank or "E".
std::optional<OperandParts> scanOperand(std::string_view text, std::string_view separator);

// What Calculate gives: the number text, or "Class: message" for a failure.
std::string calculate(std::string_view first, std::string_view second, calc::Operation operation,
                      std::string_view separator);

}  // namespace reference
