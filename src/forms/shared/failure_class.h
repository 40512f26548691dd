#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace forms {

// The name of a failure's class as the start-up report shows it: the
// calculation's own failures by their names (EConvertError, EZeroDivide),
// every other one by its C++ type ("std::runtime_error", "std::bad_alloc").
std::string failureClassName(const std::exception &failure);

// A failure's message, UTF-8 and counted: a NUL in an operand is part of
// it, where what() would end it there.
std::string_view failureMessage(const std::exception &failure);

}  // namespace forms
