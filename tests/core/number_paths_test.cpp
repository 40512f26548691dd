// The x87 Number and the portable one, bit for bit and failure for failure:
// on every pair of boundary operands, on a halfway case of the rounding at
// every exponent, on results that overflow by one unit, and on random
// operands. The calculation tests compare the two on their own cases too.
#include <gtest/gtest.h>

#include "number_neighbours.h"
#include "number_paths_comparison.h"

namespace {

using calc::NumberBits;
using calc::Operation;
using numbers::normal;

constexpr Operation kOperations[] = {Operation::Add, Operation::Subtract, Operation::Multiply, Operation::Divide};

class NumberPaths : public ::testing::Test {
protected:
    void SetUp() override { calc::establishFloatingPointSettings(); }

    void expectAgreement(NumberBits a, NumberBits b, Operation operation)
    {
        ++compared_;
        const std::string difference = paths::compareOperation(a, b, operation);
        EXPECT_EQ(difference, "");
    }
    void expectAgreementBothSigns(NumberBits a, NumberBits b, Operation operation)
    {
        for (const bool negativeA : {false, true}) {
            for (const bool negativeB : {false, true})
                expectAgreement(numbers::withSign(a, negativeA), numbers::withSign(b, negativeB), operation);
        }
    }

    long compared_ = 0;
};

TEST_F(NumberPaths, EveryPairOfBoundaryOperands)
{
    const std::vector<NumberBits> operands = paths::boundaryOperands();
    for (const NumberBits a : operands) {
        for (const NumberBits b : operands) {
            for (const Operation operation : kOperations)
                expectAgreement(a, b, operation);
        }
    }
}

// The smallest subnormal below the normal range: 2^exponent, or zero under it.
NumberBits powerOfTwo(int exponent)
{
    if (exponent >= calc::kMinNormalExponent)
        return normal(numbers::kLeadingBit, exponent);
    const int shift = calc::kMinNormalExponent - exponent;
    return {shift < 64 ? numbers::kLeadingBit >> shift : 0, 0};
}

TEST_F(NumberPaths, HalfwayCasesAtEveryExponent)
{
    std::mt19937_64 random(25);
    const std::uint64_t lead = numbers::kLeadingBit;
    for (int e = calc::kMinNormalExponent; e <= calc::kMaxExponent; ++e) {
        // a plus half its last place is a tie, decided by a's last bit; its
        // neighbours are not.
        for (const std::uint64_t significand : {lead, lead | 1, ~std::uint64_t{0}, random() | lead}) {
            const NumberBits a = normal(significand, e), half = powerOfTwo(e - 64);
            for (const NumberBits b : {half, numbers::awayFromZero(half)}) {
                expectAgreementBothSigns(a, b, Operation::Add);
                if (b.significand > 1)
                    expectAgreementBothSigns(a, numbers::towardsZero(b), Operation::Add);
            }
        }
        // Two odd 33-bit significands make an odd 65-bit product: a tie.
        const std::uint64_t x = (std::uint64_t{1} << 32) | (random() % 4096 * 2 + 1);
        const std::uint64_t y = (std::uint64_t{1} << 32) | (random() % 4096 * 2 + 1);
        expectAgreementBothSigns(normal(x << 31, e / 2), normal(y << 31, e - e / 2), Operation::Multiply);
    }
    // Below the normal range a scaling by a power of two drops bits: a tie
    // when they are 1 followed by zeros, at each count of dropped bits.
    for (int dropped = 1; dropped <= 65; ++dropped) {
        const int e = calc::kMinNormalExponent - dropped;
        for (int i = 0; i < 8; ++i) {
            const std::uint64_t low = dropped <= 64 ? std::uint64_t{1} << (dropped - 1) : 0;
            const std::uint64_t mask = dropped < 64 ? (std::uint64_t{1} << dropped) - 1 : ~std::uint64_t{0};
            const std::uint64_t significand = ((random() | numbers::kLeadingBit) & ~mask) | low;
            const int ea = -100 + static_cast<int>(random() % 200);
            const NumberBits a = normal(significand | numbers::kLeadingBit, ea);
            expectAgreementBothSigns(a, normal(numbers::kLeadingBit, e - ea), Operation::Multiply);
            expectAgreementBothSigns(a, normal(numbers::kLeadingBit, ea - e), Operation::Divide);
            expectAgreementBothSigns(numbers::awayFromZero(a), normal(numbers::kLeadingBit, e - ea),
                                     Operation::Multiply);
        }
    }
    EXPECT_GT(compared_, 32766 * 64);
}

TEST_F(NumberPaths, ResultsThatOverflowByOneUnit)
{
    using namespace numbers;
    const NumberBits one = calc::PortableNumber::fromInteger(1).bits();
    const NumberBits halfUnit = normal(kLeadingBit, calc::kMaxExponent - 64);
    const struct {
        NumberBits a, b;
        Operation operation;
    } cases[] = {
        {kLargest, halfUnit, Operation::Add},                      // a tie to even: up, past the range
        {kLargest, towardsZero(halfUnit), Operation::Add},         // stays
        {kLargest, normal(kLeadingBit, calc::kMaxExponent - 63), Operation::Add},
        {kLargest, awayFromZero(one), Operation::Multiply},
        {kLargest, one, Operation::Multiply},
        {kLargest, towardsZero(one), Operation::Divide},
        {normal(kLeadingBit, calc::kMaxExponent), normal(kLeadingBit, 1), Operation::Multiply},
        {normal(kLeadingBit, 8192), normal(kLeadingBit, 8192), Operation::Multiply},
        {normal(kLeadingBit, 8191), normal(~std::uint64_t{0}, 8191), Operation::Multiply},
        {kLargest, kSmallestNormal, Operation::Divide},
        {kLargest, kSmallestSubnormal, Operation::Divide},
        {kSmallestNormal, kLargest, Operation::Multiply},
    };
    for (const auto &c : cases)
        expectAgreementBothSigns(c.a, c.b, c.operation);
}

TEST_F(NumberPaths, RandomOperands)
{
    paths::RandomOperands operands(20270105);
    for (int i = 0; i < 250'000; ++i) {
        for (const Operation operation : kOperations) {
            const auto pair = operands.next(operation);
            expectAgreement(pair.a, pair.b, operation);
        }
    }
}

}  // namespace
