#pragma once

// The calculation step: two operand texts and an Operation in, a number text
// or exactly one failure out. No window, no toolkit and no C library locale
// is involved; the only process-wide inputs are the decimal separator and
// the floating-point settings established at start.
//
// Accepted operand text (UTF-8), in this order and nothing else:
//   blanks (U+0020 only); an optional "+" or "-" directly before the
//   mantissa; the mantissa: digits, optionally the decimal separator and more
//   digits, at least one digit or the separator; an optional exponent: "E" or
//   "e", an optional sign and digits (possibly none), taken while the value
//   so far is below 500, so 4999 is the largest that can be written and one
//   more digit rejects the text; blanks; the end.
//
// Value: the mantissa digits form an integer M, each "times ten" and "plus
// digit" rounded to nearest; n = exponent - digits after the separator; the
// value is M (n = 0), zero (n <= -5120), or M scaled by three table powers of
// ten in turn, each step rounded; "-" negates, so "-0" is negative zero. A
// text whose M or scaled value overflows at any step is rejected.
//
// Failures and their messages:
//   EConvertError  "'TEXT' is not a valid floating point value" (TEXT is the
//                  whole operand, unchanged)
//   EInvalidOp     "Invalid floating point operation"   (0 / 0)
//   EZeroDivide    "Floating point division by zero"    (x / 0, x != 0)
//   EOverflow      "Floating point overflow"            (result beyond range)
// The arithmetic never yields an infinity or a NaN, and every failure is
// raised before any number text is formed.
//
// Number text: zero and anything below the smallest normal Number print "0";
// otherwise the magnitude is rounded to 18 significant digits (ties to even),
// then to 15 by the 16th digit, and written in fixed notation from 0.0001 to
// below 1E15 and in scientific notation ("1.5E-7", "1E600") elsewhere.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "decimal_separator.h"
#include "failures.h"
#include "number.h"

namespace calc {

Number ReadNumber(std::string_view text);
// ReadNumber's reading without the raise, for a caller that answers many
// refusals in a row (a raise costs more than reading a long refused text):
// nullopt where ReadNumber raises EConvertError, whose message quotes the
// text between these two.
std::optional<Number> ReadNumberIfValid(std::string_view text);
inline constexpr std::string_view kRefusalOpening = "'";
inline constexpr std::string_view kRefusalClosing = "' is not a valid floating point value";
Number ApplyOperation(Number a, Number b, Operation operation);
std::string NumberText(Number value);

// ReadNumber on the first text, then on the second (so a bad first text is
// the one reported), ApplyOperation, NumberText. The second text is fetched
// only once the first has been accepted, as the window reads its fields.
template <class FetchSecond>
    requires std::is_convertible_v<std::invoke_result_t<FetchSecond>, std::string_view>
std::string Calculate(std::string_view first, FetchSecond fetchSecond, Operation operation)
{
    const Number a = ReadNumber(first);
    const auto second = fetchSecond();
    const Number b = ReadNumber(second);
    return NumberText(ApplyOperation(a, b, operation));
}

std::string Calculate(std::string_view first, std::string_view second, Operation operation);

}  // namespace calc
