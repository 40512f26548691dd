#pragma once

#include <cstdint>
#include <vector>

namespace calc {

// A plain arbitrary-size unsigned integer, just enough for the exact side of
// printing: products of a significand with powers of two and five, and a
// quotient that fits in 64 bits. Slow and simple on purpose; it only runs for
// the rare values the fast path cannot decide.
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value = 0);

    void multiplyBy(std::uint32_t factor);
    void multiplyByPowerOfFive(unsigned exponent);
    void shiftLeft(unsigned bits);

    // Divides in place, leaving the remainder; the caller guarantees that
    // the quotient is below 2^64.
    std::uint64_t divideSmallQuotient(const BigUnsigned &divisor);

    friend int compare(const BigUnsigned &a, const BigUnsigned &b);

private:
    void subtract(const BigUnsigned &other);  // requires *this >= other
    void trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

}  // namespace calc
