// calc-batch: runs Calculate over lines of SEP<TAB>OP<TAB>FIRST<TAB>SECOND
// read from standard input, one output line per input line, streaming.
#include <cstdlib>
#include <optional>
#include <iostream>
#include <string>

#include "batch_fields.h"
#include "calculation.h"
#include "fpu_settings.h"

namespace {

std::optional<calc::Operation> operationNamed(std::string_view name)
{
    if (name == "add") return calc::Operation::Add;
    if (name == "sub") return calc::Operation::Subtract;
    if (name == "mul") return calc::Operation::Multiply;
    if (name == "div") return calc::Operation::Divide;
    return std::nullopt;
}

[[noreturn]] void stop(unsigned long lineNumber, const char *reason)
{
    std::cout.flush();
    std::cerr << "calc-batch: line " << lineNumber << ": " << reason << '\n';
    std::exit(2);
}

}  // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    calc::establishFloatingPointSettings();

    std::string line;
    for (unsigned long lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
        if (line.starts_with('#'))
            continue;
        const auto fields = batch::splitFields(line);
        if (!fields)
            stop(lineNumber, "a backslash must be followed by \\, t or n");
        if (fields->size() != 4)
            stop(lineNumber, "expected four tab-separated fields");
        const std::string &separator = (*fields)[0];
        if (separator != "." && separator != ",")
            stop(lineNumber, "the separator must be . or ,");
        const auto operation = operationNamed((*fields)[1]);
        if (!operation)
            stop(lineNumber, "the operation must be add, sub, mul or div");

        calc::setDecimalSeparator(separator);
        try {
            const std::string text = calc::Calculate((*fields)[2], (*fields)[3], *operation);
            std::cout << "ok\t" << batch::escapeField(text);
        } catch (const calc::Exception &failure) {
            std::cout << failure.className() << '\t' << batch::escapeField(failure.message());
        }
        std::cout << '\n';
    }
    return 0;
}
