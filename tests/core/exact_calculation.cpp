/*
 * Works out a calculation from operand texts to result text in exact fractions. A text is cut into
 * sign, digits and exponent, readValue rounds these to a Number's value, apply computes and
 * numberText prints. Refusals and arithmetic failures travel as empty optionals and become text at
 * the end, so nothing is thrown for them and the result compares directly with what a test
 * expects.
 */
#include "exact_calculation.h"

#include <algorithm>

namespace reference {

namespace {

// True for an empty text as well, which is what lets "1e", "5." and ".5" through.
bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of an exponent's digits, or nullopt when a digit is left over
// once the value so far has reached the cut-off.
std::optional<long> exponentValue(std::string_view digits)
{
    // The cut-off is tested before a digit is added, so leading zeros cost nothing and value stays
    // far from overflowing.
    long value = 0;
    for (const char digit : digits) {
        if (value >= kExponentCutOff)
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

std::optional<Exact> read(std::string_view text, std::string_view separator)
{
    const std::optional<OperandParts> parts = scanOperand(text, separator);
    return parts ? readValue(*parts) : std::nullopt;
}

std::string invalid(std::string_view text)
{
    std::string outcome = "EConvertError: '";
    outcome += text;
    outcome += "' is not a valid floating point value";
    return outcome;
}

// Overflow is the one failure left once the other two are ruled out.
std::string messageOf(const std::string &failure)
{
    if (failure == "EInvalidOp")
        return "Invalid floating point operation";
    if (failure == "EZeroDivide")
        return "Floating point division by zero";
    return "Floating point overflow";
}

}  // namespace

// Cut from the outside in: the blanks at both ends, the sign, the exponent
// from the first "E" on, the separator; what is left must be digits.
std::optional<OperandParts> scanOperand(std::string_view text, std::string_view separator)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);

    OperandParts parts;
    if (text.front() == '+' || text.front() == '-') {
        parts.negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Everything after the first "E" must be exponent, so a second "E" or an inner blank fails the
    // digit check.
    const std::size_t exponentAt = text.find_first_of("Ee");
    if (exponentAt != std::string_view::npos) {
        std::string_view exponent = text.substr(exponentAt + 1);
        const bool negative = exponent.starts_with('-');
        if (negative || exponent.starts_with('+'))
            exponent.remove_prefix(1);
        if (!allDigits(exponent))
            return std::nullopt;
        const std::optional<long> value = exponentValue(exponent);
        if (!value)
            return std::nullopt;
        parts.exponent = negative ? -*value : *value;
        text = text.substr(0, exponentAt);
    }

    // The first separator splits the text. In "1.2.3" the fraction is "2.3", which the digit check
    // refuses.
    const std::size_t separatorAt = text.find(separator);
    const std::string_view integer = text.substr(0, separatorAt);
    const std::string_view fraction =
        separatorAt == std::string_view::npos ? std::string_view() : text.substr(separatorAt + separator.size());
    if (!allDigits(integer) || !allDigits(fraction))
        return std::nullopt;
    // A lone separator passes as zero, but "e5" or "-" leaves neither digit nor separator.
    if (integer.empty() && separatorAt == std::string_view::npos)
        return std::nullopt;
    parts.integerDigits = integer;
    parts.fractionDigits = fraction;
    return parts;
}

// The first operand is read and reported before the second is looked at, so of two bad texts the
// first is named.
std::string calculate(std::string_view first, std::string_view second, calc::Operation operation,
                      std::string_view separator)
{
    const std::optional<Exact> a = read(first, separator);
    if (!a)
        return invalid(first);
    const std::optional<Exact> b = read(second, separator);
    if (!b)
        return invalid(second);
    const Outcome outcome = apply(*a, *b, operation);
    if (!outcome.value)
        return outcome.failure + ": " + messageOf(outcome.failure);
    return numberText(*outcome.value, std::string(separator));
}

}  // namespace reference
