// Reading at the places where it takes shortcuts, against the exact
// reference: where the 64-bit integer that carries M hands over to the
// Number's arithmetic, where the count of significant digits alone decides that M
// overflows, runs of zeros skipped while M is zero, and exponents whose size
// alone decides nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calculation.h"
#include "exact_calculation.h"
#ifdef VYCHISLON_NUMBER_PATHS
#include "number_paths_comparison.h"
#endif

namespace {

enum class Expect { Accepted, Rejected };

struct Case {
    const char *name;
    std::string text;
    Expect expect;
};

std::string zeros(std::size_t count) { return std::string(count, '0'); }

// A mantissa of `count` significant digits: `lead`, then zeros.
std::string digits(const char *lead, std::size_t count) { return lead + zeros(count - std::strlen(lead)); }

class ReadingBoundaries : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc::establishFloatingPointSettings();
        calc::setDecimalSeparator(".");
    }

    static void expectAll(const std::vector<Case> &cases)
    {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const std::optional<reference::OperandParts> parts = reference::scanOperand(c.text, ".");
            const std::optional<reference::Exact> expected = parts ? reference::readValue(*parts) : std::nullopt;
            ASSERT_EQ(expected.has_value(), c.expect == Expect::Accepted) << "the exact reference";
#ifdef VYCHISLON_NUMBER_PATHS
            EXPECT_EQ(paths::compareReading(c.text), "");
#endif
            calc::Number value;
            try {
                value = calc::ReadNumber(c.text);
            } catch (const calc::EConvertError &) {
                EXPECT_FALSE(expected) << "rejected by the core";
                continue;
            }
            ASSERT_TRUE(expected) << "accepted by the core";
            EXPECT_EQ(reference::exactValueOf(value), expected->value) << std::hex << value.bits().significand;
            EXPECT_EQ(value.bits().negative(), expected->value < 0 || expected->negativeZero);
        }
    }
};

constexpr Expect Accepted = Expect::Accepted, Rejected = Expect::Rejected;

// 2^64 = 18446744073709551616. The integer takes digits while M stays at or
// below (2^64 - 10) / 10 = 1844674407370955160, then the Number's arithmetic takes over.
TEST_F(ReadingBoundaries, MantissasAroundTwoToTheSixtyFour)
{
    expectAll({
        {"19 nines", "9999999999999999999", Accepted},
        {"last digit the integer takes", "18446744073709551609", Accepted},
        {"first digit the arithmetic takes", "18446744073709551610", Accepted},
        {"2^64 - 1", "18446744073709551615", Accepted},
        {"2^64", "18446744073709551616", Accepted},
        {"2^64 + 1, a tie to even", "18446744073709551617", Accepted},
        {"2^64 + 2", "18446744073709551618", Accepted},
        {"2^64 + 3, a tie up", "18446744073709551619", Accepted},
        {"20 nines", "99999999999999999999", Accepted},
        {"21 digits", "184467440737095516175", Accepted},
        {"leading zeros before 2^64 + 1", zeros(40) + "18446744073709551617", Accepted},
        {"the handover inside the fraction", "1844674407370955161.7", Accepted},
        {"the handover at the separator", "18446744073709551617.", Accepted},
        {"19 digits and a fraction", "1844674407370955160.9", Accepted},
        {"all of it a fraction", "0.18446744073709551617", Accepted},
        {"a fraction after leading zeros", "0.00000018446744073709551617", Accepted},
        {"negative with a fraction", "-18446744073709551617.5", Accepted},
        {"scaled up", "18446744073709551617e4912", Accepted},
        {"scaled down into the subnormals", "18446744073709551617e-4950", Accepted},
        {"scaled up to the top of the range", "99999999999999999999e4912", Accepted},
        {"scaled up past the top", "99999999999999999999e4913", Rejected},
        {"a fraction scaled up", "1844674407370955161.7e30", Accepted},
        {"a fraction scaled down", "1844674407370955161.7e-300", Accepted},
    });
}

// 2^68 = 295147905179352825856. From there on Numbers lie 32 apart and a
// digit's value no longer changes M, only its multiplication by ten does.
TEST_F(ReadingBoundaries, MantissasAroundTwoToTheSixtyEight)
{
    expectAll({
        {"just below 2^68, rounding to it", "295147905179352825855", Accepted},
        {"2^68 and digits after it", "295147905179352825856999", Accepted},
        {"below 2^68 by more than half a spacing", "295147905179352825839", Accepted},
        {"the last digit lands below 2^68, then more digits",
         "29514790517935282583" + std::string("9") + "99999999", Accepted},
        {"a tie just above 2^68", "295147905179352825872", Accepted},
        {"nines all the way", std::string(60, '9'), Accepted},
        {"digits after 2^68 in the fraction", "29514790517935282585.6999999", Accepted},
        {"a long mantissa scaled down", "295147905179352825857" + std::string(3000, '7') + "e-3100", Accepted},
        {"a long mantissa of every digit", [] {
             std::string text;
             for (int i = 0; i < 4900; ++i)
                 text += static_cast<char>('0' + (i * 7 + i / 10) % 10);
             return "1" + text + "e-4999";
         }(), Accepted},
    });
}

// The largest Number is about 1.18973149535723176502E4932: an M of 4,933
// digits may or may not pass it, one of 4,934 always does. (M is rounded at
// every digit, so the last of its leading digits that passes is not the
// largest Number's own.)
TEST_F(ReadingBoundaries, SignificantDigitCounts)
{
    expectAll({
        {"4,932 nines", std::string(4932, '9'), Accepted},
        {"4,932 digits scaled down", digits("7", 4932) + "e-4999", Accepted},
        {"4,933 digits, 10^4932", digits("1", 4933), Accepted},
        {"4,933 digits just below the largest", digits("1189731495357231764", 4933), Accepted},
        {"4,933 digits just above the largest", digits("1189731495357231765", 4933), Rejected},
        {"4,933 nines", std::string(4933, '9'), Rejected},
        {"4,933 digits after leading zeros", zeros(5000) + digits("1", 4933), Accepted},
        {"4,933 digits after zeros and the separator", "00." + zeros(3000) + digits("1", 4933) + "e4999",
         Accepted},
        {"4,933 digits across the separator", "1" + zeros(2000) + "." + zeros(2932), Accepted},
        {"4,934 digits across the separator", "1" + zeros(2000) + "." + zeros(2933), Rejected},
        {"4,934 digits, 10^4933", digits("1", 4934), Rejected},
        {"4,934 digits scaled down to nothing", digits("1", 4934) + "e-4999", Rejected},
        {"4,934 digits after the separator", "." + zeros(100) + digits("1", 4934), Rejected},
        {"4,934 digits, then an invalid exponent", digits("1", 4934) + "e50000", Rejected},
        {"10,000 zeros around the separator", zeros(10000) + "." + zeros(10000), Accepted},
        {"a million zeros, then a digit", zeros(1'000'000) + "5", Accepted},
    });
}

// The exponent's digits are cut off at 500 by the syntax alone; its size
// rejects nothing by itself.
TEST_F(ReadingBoundaries, LargeExponents)
{
    expectAll({
        {"zero with the largest exponent", "0e4999", Accepted},
        {"negative zero with the largest exponent", "-0e4999", Accepted},
        {"zeros to the far right, then a large exponent", "0." + zeros(600) + "1e999", Accepted},
        {"zeros to the far right and the largest exponent", "0." + zeros(5100) + "1e4999", Accepted},
        {"leading zeros of the exponent", "0e" + zeros(10000) + "4999", Accepted},
        {"one at the largest exponent", "1e4999", Rejected},
        {"a digit after 500", "0e5000", Rejected},
        {"a digit after 500 among zeros", "0e" + zeros(100) + "50000", Rejected},
        {"the exponent at 500", "1e500", Accepted},
        {"a digit after 500, negative", "1e-5001", Rejected},
        {"the power at the zero cut-off", "1e-4999" + std::string(), Accepted},
        {"a power beyond the zero cut-off", "0." + zeros(200) + "1e-4999", Accepted},
    });
}

}  // namespace
