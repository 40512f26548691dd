#pragma once

#include <compare>
#include <cstdint>

#include "number_format.h"
#include "operation.h"

namespace calc {

namespace portable {

inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// `kept` with the bits below it, `rest`, rounded to nearest with ties to
// even; true when that carried out of its 64 bits, which leaves it the
// leading bit alone (the value doubled, so the exponent goes up by one).
// Without branches on the bits, which are as good as random in a long
// chain of operations and would be mispredicted half the time.
inline bool roundToNearestEven(std::uint64_t &kept, std::uint64_t rest)
{
    const std::uint64_t up = static_cast<std::uint64_t>(rest > kLeadingBit) |
                             (static_cast<std::uint64_t>(rest == kLeadingBit) & kept & 1);
    kept += up;
    const bool carried = (kept == 0) & (up != 0);
    if (carried)
        kept = kLeadingBit;
    return carried;
}

}  // namespace portable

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
        // Two normal Numbers whose product is normal, inline: reading's
        // chain of multiplications by ten is made of them.
        const int ea = a.bits_.biasedExponent(), eb = b.bits_.biasedExponent();
        const int biased = ea + eb - kExponentBias;
        if (ea == 0 || eb == 0 || ea == kExponentMask || eb == kExponentMask || biased < 1 ||
            biased > kExponentMask - 3)
            return apply(a, b, Operation::Multiply).value;
        auto product = static_cast<unsigned __int128>(a.bits_.significand) * b.bits_.significand;
        const auto doubled = static_cast<unsigned>(product >> 127);
        product <<= 1 - doubled;
        auto kept = static_cast<std::uint64_t>(product >> 64);
        const int exponent = biased + static_cast<int>(doubled) +
                             portable::roundToNearestEven(kept, static_cast<std::uint64_t>(product));
        const bool negative = a.bits_.negative() != b.bits_.negative();
        return fromBits({kept, static_cast<std::uint16_t>((negative ? kSignBit : 0) | exponent)});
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
