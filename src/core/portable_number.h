#pragma once

#include <compare>
#include <cstdint>

#include "number_format.h"
#include "operation.h"

namespace calc {

// The Number format and the operations the calculation step uses, in
// integer arithmetic, for CPUs without the x87: each of the four operations
// is rounded to 64 significant bits, to nearest with ties to even, over the
// full exponent range with gradual underflow into the subnormals, and raises
// invalid operation, division by zero and overflow where the x87 with all
// exceptions masked does, giving its default results (an infinity, or the
// indefinite NaN). Operands are the canonical Numbers that reading and the
// arithmetic produce: zeros, subnormals, normals with the leading bit set,
// and the infinities an overflow leaves while reading.
class PortableNumber {
public:
    constexpr PortableNumber() = default;  // +0

    static constexpr PortableNumber fromBits(NumberBits bits)
    {
        PortableNumber number;
        number.bits_ = bits;
        return number;
    }
    // Exact: every 64-bit integer is a Number.
    static PortableNumber fromInteger(std::uint64_t integer);

    constexpr NumberBits bits() const { return bits_; }
    constexpr bool isFinite() const { return bits_.biasedExponent() != kExponentMask; }

    PortableNumber operator-() const
    {
        return fromBits({bits_.significand, static_cast<std::uint16_t>(bits_.signAndExponent ^ kSignBit)});
    }

    static Outcome<PortableNumber> apply(PortableNumber a, PortableNumber b, Operation operation);

    // The operations with their failures masked, as reading runs them.
    friend PortableNumber operator+(PortableNumber a, PortableNumber b) { return apply(a, b, Operation::Add).value; }
    friend PortableNumber operator-(PortableNumber a, PortableNumber b)
    {
        return apply(a, b, Operation::Subtract).value;
    }
    friend PortableNumber operator*(PortableNumber a, PortableNumber b)
    {
        return apply(a, b, Operation::Multiply).value;
    }
    friend PortableNumber operator/(PortableNumber a, PortableNumber b)
    {
        return apply(a, b, Operation::Divide).value;
    }

    friend std::partial_ordering operator<=>(PortableNumber a, PortableNumber b);
    friend bool operator==(PortableNumber a, PortableNumber b) { return (a <=> b) == 0; }

    // Reading runs under no settings of its own and leaves no flags.
    struct ReadingSettings {
        void discardFailures() {}
    };

private:
    NumberBits bits_{0, 0};
};

}  // namespace calc
