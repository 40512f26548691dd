// Calculate on arbitrary bytes, against the exact reference: the first byte
// picks the separator and the operation, the second where the rest splits
// into the two operand texts. Every outcome, a number text or a failure's
// class and message, must be the reference's, and every number text must
// read back; where the x87 exists, its Number and the portable one must give
// the same bits. A disagreement is reported and aborts the run, as do a crash,
// a sanitizer report and any other exception.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calculation.h"
#include "exact_calculation.h"
#include "fpu_settings.h"
#ifdef VYCHISLON_NUMBER_PATHS
#include "number_paths_comparison.h"
#endif

namespace {

struct Input {
    std::string_view first, second;
    calc::Operation operation;
    std::string_view separator;
};

[[noreturn]] void finding(const Input &input, const char *what, const std::string &detail)
{
    std::fprintf(stderr, "%s\n  first:  '%.*s'\n  second: '%.*s'\n  operation %d, separator '%.*s'\n%s\n", what,
                 static_cast<int>(input.first.size()), input.first.data(), static_cast<int>(input.second.size()),
                 input.second.data(), static_cast<int>(input.operation), static_cast<int>(input.separator.size()),
                 input.separator.data(), detail.c_str());
    std::abort();
}

std::string failureOutcome(const calc::Exception &failure)
{
    std::string outcome = failure.className();
    outcome += ": ";
    outcome += failure.message();
    return outcome;
}

// Calculate's outcome, written as the reference writes its own.
std::string coreOutcome(const Input &input)
{
    std::string text;
    try {
        text = calc::Calculate(input.first, input.second, input.operation);
    } catch (const calc::Exception &failure) {
        return failureOutcome(failure);
    }
    // Outside the try above: a number text that does not read back is a
    // finding, never one more failure to compare.
    try {
        (void)calc::ReadNumber(text);
    } catch (const calc::Exception &failure) {
        finding(input, "the number text does not read back", text + "\n  " + failureOutcome(failure));
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool settled = (calc::establishFloatingPointSettings(), true);
    (void)settled;
    if (size < 2)
        return 0;
    const std::string_view rest(reinterpret_cast<const char *>(data + 2), size - 2);
    const std::size_t split = rest.size() * data[1] / 255;
    const Input input{rest.substr(0, split), rest.substr(split), static_cast<calc::Operation>((data[0] >> 1) & 3),
                      (data[0] & 1) ? "," : "."};
    calc::setDecimalSeparator(input.separator);

    const std::string actual = coreOutcome(input);
    const std::string expected = reference::calculate(input.first, input.second, input.operation, input.separator);
    if (actual != expected)
        finding(input, "the core disagrees with the exact reference",
                "  core:      " + actual + "\n  reference: " + expected);
#ifdef VYCHISLON_NUMBER_PATHS
    if (const std::string difference = paths::compareCalculation(input.first, input.second, input.operation);
        !difference.empty())
        finding(input, "the x87 Number and the portable one differ", "  " + difference);
#endif
    return 0;
}
