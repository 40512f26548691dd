#pragma once

// calc-batch: runs the calculation step (reading both operands, the
// operation, printing) over lines of SEP<TAB>OP<TAB>FIRST<TAB>SECOND
// read from standard input, one output line per input line, streaming. A
// malformed line, a failed read, a failed write or a lack of memory ends the
// run with a message on standard error and exit code 2; the answers made
// before it are written first, unless the write itself failed.

#include <limits>

namespace batch {

// The number of a line of the input, which names it in a message. 64 bits,
// so that no input wraps it: 2^64 lines would take centuries to answer.
using LineNumber = unsigned long long;
static_assert(std::numeric_limits<LineNumber>::digits >= 64, "a line number must count past 2^32 lines");

// The whole run over standard input and output; returns its exit code.
// `firstLine` is the number of the first line: 1, but for a test that starts
// near a number no test could feed lines enough to reach.
int run(LineNumber firstLine);

}  // namespace batch
