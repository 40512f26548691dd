#pragma once

// The x87 Number and the portable one held to one behaviour: each check runs
// the same work on both and describes any difference in the bits (sign,
// exponent, significand), in the failure raised or in the ordering; an
// empty description means they agree. Built where the CPU has the x87.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "number.h"

namespace paths {

using calc::NumberBits;
using calc::Operation;

// One operation on two Numbers: its rounded result and the failures raised,
// and how the operands compare.
std::string compareOperation(NumberBits a, NumberBits b, Operation operation);

// Reading one text: accepted or not, and the Number it gives.
std::string compareReading(std::string_view text);

// The whole step on two texts: both readings, then the operation (the
// failure's class, or the result's bits).
std::string compareCalculation(std::string_view first, std::string_view second, Operation operation);

// Random operand pairs biased to where the two could part: results near
// the top of the range and in the subnormals, cancelling sums, sparse and
// dense significands.
class RandomOperands {
public:
    explicit RandomOperands(std::uint64_t seed) : random_(seed) {}
    struct Pair {
        NumberBits a, b;
    };
    Pair next(Operation operation);

private:
    NumberBits operand(int exponent);
    std::mt19937_64 random_;
};

// The ends of the range and their neighbours, zeros and small integers, of
// both signs.
std::vector<NumberBits> boundaryOperands();

}  // namespace paths
