#pragma once

#include <QString>
#include <exception>

namespace forms {

// The name of a failure's class as the start-up report shows it: the
// calculation's own failures by their names (EConvertError, EZeroDivide),
// every other one by its C++ type ("std::runtime_error", "std::bad_alloc").
QString failureClassName(const std::exception &failure);

}  // namespace forms
