// The core against the exact reference on generated cases: every reading,
// every operation and every printing must agree to the last bit and digit.
#include <gtest/gtest.h>

#include <random>

#include "calculation.h"
#include "exact_reference.h"
#include "number_neighbours.h"
#ifdef VYCHISLON_NUMBER_PATHS
#include "number_paths_comparison.h"
#endif

namespace {

using reference::Exact;
using reference::OperandParts;

std::string digitsOf(std::mt19937_64 &random, std::size_t count)
{
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += static_cast<char>('0' + random() % 10);
    return digits;
}

// Operands spread over the whole range, with a bias towards the places where
// faults hide: long mantissas, the ends of the range and the subnormals.
OperandParts randomOperand(std::mt19937_64 &random)
{
    OperandParts parts;
    parts.negative = random() % 2;
    const std::size_t integerLength = random() % 4 == 0 ? random() % 45 : random() % 20;
    const std::size_t fractionLength = random() % 3 == 0 ? random() % 45 : random() % 6;
    parts.integerDigits = digitsOf(random, integerLength);
    parts.fractionDigits = digitsOf(random, fractionLength);
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        parts.integerDigits = "7";
    switch (random() % 4) {
    case 0: parts.exponent = 0; break;
    case 1: parts.exponent = static_cast<long>(random() % 60) - 30; break;
    case 2: parts.exponent = static_cast<long>(random() % 9999) - 4999; break;
    default: {  // near the ends of the range
        const long ends[] = {4932, -4932, -4951, -4940, 4900, -4900};
        parts.exponent = ends[random() % 6] + static_cast<long>(random() % 41) - 20 -
                         static_cast<long>(integerLength);
        parts.exponent = std::clamp(parts.exponent, -4999L, 4999L);
    }
    }
    return parts;
}

std::string textOf(const OperandParts &parts)
{
    std::string text = parts.negative ? "-" : "";
    text += parts.integerDigits;
    if (!parts.fractionDigits.empty())
        text += "." + parts.fractionDigits;
    if (parts.exponent != 0)
        text += "e" + std::to_string(parts.exponent);
    return text;
}

struct CoreRead {
    bool accepted;
    calc::Number value;
};

CoreRead coreRead(const std::string &text)
{
    try {
        return {true, calc::ReadNumber(text)};
    } catch (const calc::EConvertError &) {
        return {false, {}};
    }
}

class ReferenceAgreement : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc::establishFloatingPointSettings();
        calc::setDecimalSeparator(".");
    }
};

TEST_F(ReferenceAgreement, ReadingApplyingAndPrinting)
{
    std::mt19937_64 random(20261218);
    int accepted = 0, failures = 0;
    for (int i = 0; i < 4000; ++i) {
        const OperandParts partsA = randomOperand(random), partsB = randomOperand(random);
        const std::string textA = textOf(partsA), textB = textOf(partsB);
        SCOPED_TRACE(textA + " / " + textB);
        const auto expectedA = reference::readValue(partsA), expectedB = reference::readValue(partsB);
        const CoreRead a = coreRead(textA), b = coreRead(textB);
        const auto operation = static_cast<calc::Operation>(random() % 4);
#ifdef VYCHISLON_NUMBER_PATHS
        ASSERT_EQ(paths::compareCalculation(textA, textB, operation), "");
#endif
        ASSERT_EQ(a.accepted, expectedA.has_value());
        ASSERT_EQ(b.accepted, expectedB.has_value());
        if (!a.accepted || !b.accepted)
            continue;
        ++accepted;
        ASSERT_EQ(reference::exactValueOf(a.value), expectedA->value);
        ASSERT_EQ(a.value.bits().negative(), expectedA->value < 0 || expectedA->negativeZero);
        ASSERT_EQ(calc::NumberText(a.value), reference::numberText(*expectedA, "."));

        const reference::Outcome expected = reference::apply(*expectedA, *expectedB, operation);
        try {
            const calc::Number result = calc::ApplyOperation(a.value, b.value, operation);
            ASSERT_TRUE(expected.value) << "expected " << expected.failure;
            ASSERT_EQ(reference::exactValueOf(result), expected.value->value);
            ASSERT_EQ(result.bits().negative(), expected.value->value < 0 || expected.value->negativeZero);
            ASSERT_EQ(calc::NumberText(result), reference::numberText(*expected.value, "."));
        } catch (const calc::EMathError &failure) {
            ++failures;
            ASSERT_EQ(failure.className(), expected.failure);
        }
    }
    // The generator must reach both outcomes often enough to mean something.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(failures, 50);
}

// Printing on values built bit by bit, where the 18- and 15-digit roundings
// meet ties and powers of ten.
TEST_F(ReferenceAgreement, PrintingOfChosenBitPatterns)
{
    std::mt19937_64 random(7);
    std::vector<calc::NumberBits> values;
    for (int exponent = -16382; exponent <= 16383; exponent += 1 + static_cast<int>(random() % 7))
        values.push_back(numbers::normal(random() | numbers::kLeadingBit, exponent));
    // Integers with 19 and 20 digits ending in 5: exact ties at the 18th digit.
    for (int i = 0; i < 500; ++i) {
        const std::uint64_t tie = (random() % 1'700'000'000'000'000'000ull) / 10 * 10 + 5;
        const calc::NumberBits bits = calc::Number::fromInteger(tie).bits();
        values.push_back(bits);
        values.push_back({bits.significand, static_cast<std::uint16_t>(bits.signAndExponent + 10)});  // times 1024
    }
    // Powers of ten and their neighbours, and the 16th-digit boundary.
    for (int k = -4931; k <= 4932; k += 1) {
        const calc::NumberBits p = calc::ReadNumber("1e" + std::to_string(k)).bits();
        values.push_back(p);
        values.push_back(numbers::towardsZero(p));
        if (p != numbers::kLargest)
            values.push_back(numbers::awayFromZero(p));
    }
    for (const char *text : {"999999999999999.5", "999999999999999.4999", "0.99999999999999949999",
                             "1.18973149535723e4932", "3.36210314311209351e-4932"})
        values.push_back(calc::ReadNumber(text).bits());
    values.push_back(numbers::kLargest);
    values.push_back(numbers::kSmallestNormal);
    values.push_back(numbers::kSmallestSubnormal);

    for (const calc::NumberBits bits : values) {
        if (bits.biasedExponent() == 0 && bits.significand == 0)
            continue;
        const calc::Number value = calc::Number::fromBits(bits);
        const Exact exact{reference::exactValueOf(bits)};
        ASSERT_EQ(calc::NumberText(value), reference::numberText(exact, ".")) << std::hex << bits.significand;
        ASSERT_EQ(calc::NumberText(-value), reference::numberText({-exact.value}, ".")) << std::hex << bits.significand;
    }
}

TEST(ExactReference, RoundsTiesToEvenAndKnowsTheRange)
{
    // 2^64 + 1 lies halfway between two Numbers and goes to the even one.
    mpz_class two64;
    mpz_ui_pow_ui(two64.get_mpz_t(), 2, 64);
    EXPECT_EQ(*reference::roundToNumber(mpq_class(two64 + 1)), mpq_class(two64));
    EXPECT_EQ(*reference::roundToNumber(mpq_class(two64 + 3)), mpq_class(two64 + 4));
    // The same ties as fractions, which take the other of the two ways.
    const mpq_class twoTo70(mpz_class(1) << 70);
    EXPECT_EQ(*reference::roundToNumber((two64 + 1) / twoTo70), two64 / twoTo70);
    EXPECT_EQ(*reference::roundToNumber((two64 + 3) / twoTo70), (two64 + 4) / twoTo70);
    const mpq_class largest = reference::exactValueOf(numbers::kLargest);
    EXPECT_EQ(largest, *reference::roundToNumber(largest));
    EXPECT_FALSE(reference::roundToNumber(largest * 2));
}

}  // namespace
