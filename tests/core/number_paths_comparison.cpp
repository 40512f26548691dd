#include "number_paths_comparison.h"

#include <cstdio>
#include <optional>

#include "failures.h"
#include "number_neighbours.h"
#include "number_paths.h"

namespace paths {

namespace {

using calc::PortableNumber;
using calc::X87Number;

std::string hex(NumberBits bits)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016llX", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

const char *orderingName(std::partial_ordering ordering)
{
    if (ordering == std::partial_ordering::less)
        return "less";
    if (ordering == std::partial_ordering::greater)
        return "greater";
    return ordering == std::partial_ordering::equivalent ? "equal" : "unordered";
}

// A reading or an operation of the step, as its outcome: the bits, or the
// failure's class name.
template <class Work>
std::string outcomeOf(Work work)
{
    try {
        return hex(work().bits());
    } catch (const calc::Exception &failure) {
        return failure.className();
    }
}

std::string differing(const std::string &what, const std::string &x87, const std::string &portable)
{
    return x87 == portable ? std::string() : what + ": x87 " + x87 + ", portable " + portable;
}

}  // namespace

std::string compareOperation(NumberBits a, NumberBits b, Operation operation)
{
    const auto x87 = X87Number::apply(X87Number::fromBits(a), X87Number::fromBits(b), operation);
    const auto portable = PortableNumber::apply(PortableNumber::fromBits(a), PortableNumber::fromBits(b), operation);
    const auto x87Order = X87Number::fromBits(a) <=> X87Number::fromBits(b);
    const auto portableOrder = PortableNumber::fromBits(a) <=> PortableNumber::fromBits(b);
    // The operators, as reading uses them, give what apply gives.
    const auto masked = [&]<class N>(N) {
        const N x = N::fromBits(a), y = N::fromBits(b);
        switch (operation) {
        case Operation::Add: return (x + y).bits();
        case Operation::Subtract: return (x - y).bits();
        case Operation::Multiply: return (x * y).bits();
        case Operation::Divide: return (x / y).bits();
        }
        return NumberBits{};
    };
    const NumberBits x87Masked = masked(X87Number{}), portableMasked = masked(PortableNumber{});
    if (x87.value.bits() == portable.value.bits() && x87.failures == portable.failures && x87Order == portableOrder &&
        x87Masked == portableMasked)
        return {};
    const auto outcome = [&](auto result, std::partial_ordering order, NumberBits withoutFailures) {
        return hex(result.value.bits()) + " failures " + std::to_string(result.failures) + " (masked " +
               hex(withoutFailures) + "), operands " + orderingName(order);
    };
    return differing(hex(a) + " op " + std::to_string(static_cast<int>(operation)) + " " + hex(b),
                     outcome(x87, x87Order, x87Masked), outcome(portable, portableOrder, portableMasked));
}

std::string compareReading(std::string_view text)
{
    return differing("reading '" + std::string(text) + "'",
                     outcomeOf([&] { return calc::readNumberAs<X87Number>(text); }),
                     outcomeOf([&] { return calc::readNumberAs<PortableNumber>(text); }));
}

std::string compareCalculation(std::string_view first, std::string_view second, Operation operation)
{
    for (const std::string_view text : {first, second}) {
        if (std::string difference = compareReading(text); !difference.empty())
            return difference;
    }
    const auto calculate = [&]<class N>(N) {
        return outcomeOf([&] {
            return calc::applyOperationTo(calc::readNumberAs<N>(first), calc::readNumberAs<N>(second), operation);
        });
    };
    return differing("'" + std::string(first) + "' op " + std::to_string(static_cast<int>(operation)) + " '" +
                         std::string(second) + "'",
                     calculate(X87Number{}), calculate(PortableNumber{}));
}

NumberBits RandomOperands::operand(int exponent)
{
    std::uint64_t significand = random_();
    switch (random_() % 4) {
    case 0: significand &= random_() & random_(); break;           // mostly zeros
    case 1: significand |= random_() | random_(); break;           // mostly ones
    case 2: significand <<= random_() % 64; break;                 // a run of low zeros
    default: break;
    }
    const bool negative = random_() % 2 != 0;
    if (exponent < calc::kMinNormalExponent) {
        // A subnormal, or a zero below its range.
        const int shift = calc::kMinNormalExponent - exponent;
        return numbers::withSign({shift < 64 ? (significand | numbers::kLeadingBit) >> shift : 0, 0}, negative);
    }
    if (exponent > calc::kMaxExponent)
        exponent = calc::kMaxExponent;
    return numbers::normal(significand | numbers::kLeadingBit, exponent, negative);
}

RandomOperands::Pair RandomOperands::next(Operation operation)
{
    // A whole number from 0 to below `count`.
    const auto below = [this](int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); };
    const auto spread = [&](int width) { return below(2 * width + 1) - width; };
    const int range = calc::kMaxExponent - calc::kMinNormalExponent + 1;
    const int ea = calc::kMinNormalExponent - 64 + below(range + 64);
    int eb;
    switch (random_() % 4) {
    case 0: eb = calc::kMinNormalExponent - 64 + below(range + 64); break;
    case 1:
        if (operation == Operation::Add || operation == Operation::Subtract) {
            eb = ea + spread(70);  // cancellation and sticky bits
            break;
        }
        [[fallthrough]];
    default: {
        // The result near the top of the range or in the subnormals.
        const int target = random_() % 2 ? calc::kMaxExponent + spread(2) : calc::kMinNormalExponent + spread(70);
        eb = operation == Operation::Divide ? ea - target : target - ea;
        if (operation == Operation::Add || operation == Operation::Subtract)
            eb = target;
    }
    }
    return {operand(ea), operand(eb)};
}

std::vector<NumberBits> boundaryOperands()
{
    using namespace numbers;
    const NumberBits one = calc::PortableNumber::fromInteger(1).bits();
    const NumberBits positives[] = {
        {0, 0},
        kSmallestSubnormal,
        awayFromZero(kSmallestSubnormal),
        towardsZero(kLargestSubnormal),
        kLargestSubnormal,
        kSmallestNormal,
        awayFromZero(kSmallestNormal),
        normal(kLeadingBit, calc::kMinNormalExponent + 63),
        towardsZero(one),
        one,
        awayFromZero(one),
        calc::PortableNumber::fromInteger(3).bits(),
        calc::PortableNumber::fromInteger(10).bits(),
        calc::PortableNumber::fromInteger(~std::uint64_t{0}).bits(),
        normal(kLeadingBit, calc::kMaxExponent),
        towardsZero(towardsZero(kLargest)),
        towardsZero(kLargest),
        kLargest,
    };
    std::vector<NumberBits> operands;
    for (const NumberBits bits : positives) {
        operands.push_back(bits);
        operands.push_back(withSign(bits, true));
    }
    return operands;
}

}  // namespace paths
