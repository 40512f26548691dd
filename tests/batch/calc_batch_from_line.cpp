// calc-batch whose line count starts at the number given, so that a test
// reaches line numbers no test could feed lines enough to reach.
//   calc_batch_from_line FIRST_LINE
#include <charconv>
#include <cstdio>
#include <cstring>

#include "batch_run.h"

int main(int argc, char **argv)
{
    batch::LineNumber firstLine = 0;
    const char *end = argc == 2 ? argv[1] + std::strlen(argv[1]) : nullptr;
    if (!end || std::from_chars(argv[1], end, firstLine).ptr != end || firstLine == 0) {
        std::fprintf(stderr, "usage: calc_batch_from_line FIRST_LINE (from 1)\n");
        return 64;
    }
    return batch::run(firstLine);
}
