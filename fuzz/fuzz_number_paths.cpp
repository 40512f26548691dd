// The x87 Number and the portable one on raw operands: the first byte picks
// the operation, the next ten bytes are the first operand's 80 bits (the
// significand, then the sign and exponent, least significant byte first)
// and the ten after them the second's. Each is made canonical (finite, the
// leading bit set exactly when the exponent is not zero), as reading and the
// arithmetic make them. A difference in the result's bits, the failures
// raised or the ordering aborts the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "number_paths_comparison.h"

namespace {

constexpr std::size_t kOperandBytes = 10;

calc::NumberBits canonical(const std::uint8_t *bytes)
{
    calc::NumberBits bits;
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.signAndExponent, bytes + 8, 2);
    if (bits.biasedExponent() == calc::kExponentMask)
        --bits.signAndExponent;
    const std::uint64_t leading = std::uint64_t{1} << 63;
    bits.significand = bits.biasedExponent() == 0 ? bits.significand & ~leading : bits.significand | leading;
    return bits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool settled = (calc::establishFloatingPointSettings(), true);
    (void)settled;
    if (size < 1 + 2 * kOperandBytes)
        return 0;
    const auto operation = static_cast<calc::Operation>(data[0] & 3);
    const std::string difference =
        paths::compareOperation(canonical(data + 1), canonical(data + 1 + kOperandBytes), operation);
    if (!difference.empty()) {
        std::fprintf(stderr, "the x87 Number and the portable one differ\n  %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
