#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

// An operand text taken apart by its syntax alone, before any arithmetic.
// The digit runs are views into the scanned text.
struct ScannedNumber {
    bool negative = false;
    std::string_view integerDigits;   // the mantissa's digits before the separator
    std::string_view fractionDigits;  // and after it; their count lowers the power of ten
    std::int64_t exponent = 0;        // signed; below 5000 in magnitude, by the cut-off
};

// The parts of an accepted text (the syntax is stated in calculation.h), or
// nullopt when the text is not one.
std::optional<ScannedNumber> scanNumber(std::string_view text, std::string_view separator);

}  // namespace calc
