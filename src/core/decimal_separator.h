#pragma once

#include <string_view>

namespace calc {

// The process-wide decimal separator: one Unicode character, held as its
// UTF-8 bytes. Reading and printing consult it afresh at every call.

// Takes the decimal symbol of the regional settings: when it is exactly one
// well-formed UTF-8 character that becomes the separator, otherwise ".".
void setDecimalSeparator(std::string_view symbol);

std::string_view decimalSeparator();

}  // namespace calc
