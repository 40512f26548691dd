#pragma once

#include <cstdint>

#include "number_format.h"

namespace calc {

// The powers of ten that reading scales by and that printing's fast path
// multiplies with. tools/gen_pow10_tables.py writes them, rounding each entry
// once from the exact power, to nearest with ties to even; the build
// regenerates them and fails on any difference, and a test compares every
// entry with an exact computation.

// 10^k ~ (high:low) * 2^exp2, with the top bit of high set.
struct Pow10x128 {
    std::uint64_t high;
    std::uint64_t low;
    int exp2;
};

#include "print_powers.inc"
#include "read_powers.inc"

}  // namespace calc
