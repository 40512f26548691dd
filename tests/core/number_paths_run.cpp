// The x87 Number and the portable one compared at length, by hand or from
// a test:
//   number_paths_run operations COUNT SEED   COUNT random operations of each kind
//   number_paths_run calculations < CASES    every calc-batch line of CASES, the whole step
// Prints how many were compared and every difference; exit code 1 if any.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "batch_fields.h"
#include "block_writer.h"
#include "decimal_separator.h"
#include "line_reader.h"
#include "number_paths_comparison.h"

namespace {

using calc::Operation;

int report(unsigned long long compared, unsigned long long differences, const char *what)
{
    std::printf("%llu %s compared, %llu differences\n", compared, what, differences);
    return differences == 0 ? 0 : 1;
}

void noted(const std::string &difference, unsigned long long &differences)
{
    if (!difference.empty() && ++differences <= 20)
        std::printf("%s\n", difference.c_str());
}

int operations(unsigned long long count, std::uint64_t seed)
{
    paths::RandomOperands operands(seed);
    unsigned long long differences = 0;
    for (unsigned long long i = 0; i < count; ++i) {
        const auto operation = static_cast<Operation>(i % 4);
        const auto pair = operands.next(operation);
        noted(paths::compareOperation(pair.a, pair.b, operation), differences);
    }
    return report(count, differences, "operations");
}

int calculations()
{
    const struct {
        const char *name;
        Operation operation;
    } named[] = {{"add", Operation::Add}, {"sub", Operation::Subtract}, {"mul", Operation::Multiply},
                 {"div", Operation::Divide}};
    batch::BlockWriter unused(STDOUT_FILENO);
    batch::LineReader input(STDIN_FILENO, unused);
    batch::LineFields fields;
    unsigned long long compared = 0, differences = 0;
    while (const auto line = input.next()) {
        if (line->starts_with('#') || fields.split(*line) != batch::SplitOutcome::Split)
            continue;
        for (const auto &entry : named) {
            if (fields[1] != entry.name)
                continue;
            calc::setDecimalSeparator(fields[0]);
            ++compared;
            noted(paths::compareCalculation(fields[2], fields[3], entry.operation), differences);
        }
    }
    return report(compared, differences, "calculations");
}

}  // namespace

int main(int argc, char **argv)
{
    calc::establishFloatingPointSettings();
    if (argc == 4 && std::strcmp(argv[1], "operations") == 0)
        return operations(std::strtoull(argv[2], nullptr, 10), std::strtoull(argv[3], nullptr, 10));
    if (argc == 2 && std::strcmp(argv[1], "calculations") == 0)
        return calculations();
    std::fprintf(stderr, "usage: number_paths_run operations COUNT SEED | calculations < CASES\n");
    return 2;
}
