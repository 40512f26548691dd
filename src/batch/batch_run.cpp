#include "batch_run.h"

#include <csignal>
#include <cstdio>
#include <new>
#include <optional>
#include <string_view>
#include <unistd.h>

#include "batch_fields.h"
#include "block_writer.h"
#include "calculation.h"
#include "fpu_settings.h"
#include "line_reader.h"
#include "stream_failures.h"

namespace {

std::optional<calc::Operation> operationNamed(std::string_view name)
{
    struct Named {
        std::string_view name;
        calc::Operation operation;
    };
    static constexpr Named kOperations[] = {{"add", calc::Operation::Add},
                                            {"sub", calc::Operation::Subtract},
                                            {"mul", calc::Operation::Multiply},
                                            {"div", calc::Operation::Divide}};
    // Every name has three letters, compared in place: a call to memcmp per
    // name took a tenth of the time of a short line.
    if (name.size() != 3)
        return std::nullopt;
    for (const Named &entry : kOperations) {
        if (name[0] == entry.name[0] && name[1] == entry.name[1] && name[2] == entry.name[2])
            return entry.operation;
    }
    return std::nullopt;
}

bool isSeparator(std::string_view field)
{
    return field.size() == 1 && (field[0] == '.' || field[0] == ',');
}

// A refused operand is answered with the failure calc::ReadNumber raises,
// written out from its parts: a raise and a copy of the operand per refused
// line cost more than reading a long refused operand. The first operand is
// read first, so that a bad first one is the one reported, as
// calc::Calculate does.
void answer(batch::BlockWriter &output, std::string_view first, std::string_view second, calc::Operation operation)
{
    const std::optional<calc::Number> a = calc::ReadNumberIfValid(first);
    const std::optional<calc::Number> b = a ? calc::ReadNumberIfValid(second) : std::nullopt;
    if (!b) {
        output.put(calc::EConvertError::kClassName);
        output.put('\t');
        batch::putEscaped(output, calc::kRefusalOpening);
        batch::putEscaped(output, a ? second : first);
        batch::putEscaped(output, calc::kRefusalClosing);
        return;
    }
    try {
        const std::string text = calc::NumberText(calc::ApplyOperation(*a, *b, operation));
        output.put("ok\t");
        batch::putEscaped(output, text);
    } catch (const calc::Exception &failure) {
        output.put(failure.className());
        output.put('\t');
        batch::putEscaped(output, failure.message());
    }
}

// Answers every line until the input ends (nullptr) or a line is malformed
// (the reason); `lineNumber` is the line being read or answered.
const char *answerLines(batch::LineReader &input, batch::BlockWriter &output, batch::LineNumber &lineNumber)
{
    batch::LineFields fields;
    for (;; ++lineNumber) {
        const std::optional<std::string_view> line = input.next();
        if (!line)
            return nullptr;
        if (line->starts_with('#'))
            continue;
        switch (fields.split(*line)) {
        case batch::SplitOutcome::Split: break;
        case batch::SplitOutcome::WrongFieldCount: return "expected four tab-separated fields";
        case batch::SplitOutcome::BadEscape: return "a backslash must be followed by \\, t, n, r or 0";
        }
        const std::string_view separator = fields[0];
        if (!isSeparator(separator))
            return "the separator must be . or ,";
        const auto operation = operationNamed(fields[1]);
        if (!operation)
            return "the operation must be add, sub, mul or div";

        calc::setDecimalSeparator(separator);
        answer(output, fields[2], fields[3], *operation);
        output.put('\n');
    }
}

// Ends a stopped run: what was answered before goes out first, then why it
// stopped; `lineNumber` 0 names no line.
int stopped(batch::BlockWriter &output, const char *why, batch::LineNumber lineNumber)
{
    output.flush();
    if (lineNumber == 0)
        std::fprintf(stderr, "calc-batch: %s\n", why);
    else
        std::fprintf(stderr, "calc-batch: line %llu: %s\n", lineNumber, why);
    return 2;
}

// The run's exit code. A failed write propagates: nothing more can go out.
int answerInput(batch::BlockWriter &output, batch::LineNumber firstLine)
{
    // A lack of memory for the reader's first buffer names no line.
    batch::LineNumber lineNumber = 0;
    try {
        batch::LineReader input(STDIN_FILENO, output);
        lineNumber = firstLine;
        if (const char *malformed = answerLines(input, output, lineNumber))
            return stopped(output, malformed, lineNumber);
        output.flush();
        return 0;
    } catch (const batch::ReadFailure &failure) {
        return stopped(output, failure.what(), 0);
    } catch (const std::bad_alloc &) {
        return stopped(output, "out of memory", lineNumber);
    }
}

}  // namespace

int batch::run(LineNumber firstLine)
{
    calc::establishFloatingPointSettings();
#ifdef SIGXFSZ
    // A write past the file size limit (ulimit -f) would otherwise end the
    // run at once, silently; ignored, the write fails with EFBIG and is
    // reported as any failed write.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    try {
        batch::BlockWriter output(STDOUT_FILENO);
        return answerInput(output, firstLine);
    } catch (const batch::WriteFailure &failure) {
        std::fprintf(stderr, "calc-batch: %s\n", failure.what());
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "calc-batch: out of memory\n");
    }
    return 2;
}
