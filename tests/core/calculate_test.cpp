// The calculation step as a user meets it: operand texts in, a number text or
// a failure with its exact message out.
#include <gtest/gtest.h>

#include "calculation.h"
#include "fpu_settings.h"
#ifdef VYCHISLON_EXACT_REFERENCE
#include "exact_calculation.h"
#endif
#ifdef VYCHISLON_NUMBER_PATHS
#include "number_paths_comparison.h"
#endif

namespace {

using calc::Operation;

constexpr Operation Add = Operation::Add, Sub = Operation::Subtract, Mul = Operation::Multiply,
                    Div = Operation::Divide;

struct Case {
    const char *first;
    Operation operation;
    const char *second;
    const char *expected;  // the number text, or the failure's class name
    const char *message = nullptr;
};

// What Calculate gave, as "text" or "Class: message".
std::string outcome(const Case &c)
{
    try {
        return calc::Calculate(c.first, c.second, c.operation);
    } catch (const calc::Exception &failure) {
        return std::string(failure.className()) + ": " + failure.message();
    }
}

std::string expectation(const Case &c)
{
    return c.message ? std::string(c.expected) + ": " + c.message : c.expected;
}

class CalculateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc::establishFloatingPointSettings();
        calc::setDecimalSeparator(".");
    }

    void expectAll(std::initializer_list<Case> cases)
    {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string("'") + c.first + "' and '" + c.second + "'");
            EXPECT_EQ(outcome(c), expectation(c));
#ifdef VYCHISLON_EXACT_REFERENCE
            // The fuzzer compares the core with the exact reference, so the
            // reference must meet every one of these cases too. (Where there
            // is no GMP, as for Windows, only the core is checked.)
            EXPECT_EQ(reference::calculate(c.first, c.second, c.operation, calc::decimalSeparator()), expectation(c))
                << "the exact reference";
#endif
#ifdef VYCHISLON_NUMBER_PATHS
            EXPECT_EQ(paths::compareCalculation(c.first, c.second, c.operation), "");
#endif
        }
    }
};

#define INVALID(text) "EConvertError", "'" text "' is not a valid floating point value"

TEST_F(CalculateTest, WorkedExamples)
{
    expectAll({
        {"0.1", Add, "0.2", "0.3"},
        {"1", Div, "3", "0.333333333333333"},
        {"2", Div, "3", "0.666666666666667"},
        {"-2", Div, "3", "-0.666666666666667"},
        {"100", Div, "3", "33.3333333333333"},
        {"10", Div, "4", "2.5"},
        {"2.5", Mul, "-4", "-10"},
        {"0.5", Add, "0.25", "0.75"},
        {"1e14", Add, "0", "100000000000000"},
        {"1e15", Sub, "1", "999999999999999"},
        {"1e15", Add, "0", "1E15"},
        {"999999999999999.5", Add, "0", "1E15"},
        {"9999999999999999", Add, "0", "1E16"},
        {"1234567890123445", Add, "0", "1.23456789012345E15"},
        {"123456789012345678", Add, "0", "1.23456789012346E17"},
        {"1e20", Add, "0", "1E20"},
        {"0.0001", Add, "0", "0.0001"},
        {"0.00001", Add, "0", "1E-5"},
        {"1e-5", Div, "3", "3.33333333333333E-6"},
        {"1e300", Mul, "1e300", "1E600"},
        {"1e-4000", Mul, "1e-4000", "0"},
        {"1e-4940", Mul, "1", "0"},
        {"-0", Mul, "5", "0"},
        // Edit1 is always the left operand.
        {"1", Sub, "3", "-2"},
        {"8", Div, "2", "4"},
        {"2", Add, "3", "5"},
    });
}

TEST_F(CalculateTest, AcceptedTexts)
{
    expectAll({
        {"  7  ", Add, "1", "8"},
        {"+3", Add, "0", "3"},
        {".5", Add, "0", "0.5"},
        {"5.", Add, "0", "5"},
        {".", Add, "1", "1"},
        {"-.", Add, "1", "1"},
        {"+.", Add, "1", "1"},
        {"1e", Add, "0", "1"},
        {"1e-", Add, "0", "1"},
        {"1E+3", Add, "0", "1000"},
        {"1e00005", Add, "0", "100000"},
        {".e5", Add, "1", "1"},
        {"1e4932", Add, "0", "1E4932"},
        {"0e4999", Add, "1", "1"},
        // Leading zeros before the exponent's cut-off are free.
        {"1e0000000000000000000000000000000001", Add, "0", "10"},
        // n <= -5120 gives zero; it needs digits after the separator.
        {("." + std::string(120, '0') + "1e-4999").c_str(), Add, "1", "1"},
        // Just below the largest Number, about 1.18973149535723177E4932.
        {"1.18973149535723e4932", Add, "0", "1.18973149535723E4932"},
        // Underflow while reading is quiet: a subnormal, printed as 0.
        {"1e-4940", Add, "0", "0"},
    });
}

TEST_F(CalculateTest, RejectedTexts)
{
    expectAll({
        {"", Add, "1", INVALID("")},
        {"   ", Add, "1", INVALID("   ")},
        {"\t1", Add, "1", INVALID("\t1")},
        {"1\t", Add, "1", INVALID("1\t")},
        {"\xC2\xA0" "1", Add, "1", INVALID("\xC2\xA0" "1")},  // no-break space
        {"- 5", Add, "1", INVALID("- 5")},
        {"--5", Add, "1", INVALID("--5")},
        {"+-5", Add, "1", INVALID("+-5")},
        {"e5", Add, "1", INVALID("e5")},
        {"1\xD0\x95" "5", Add, "1", INVALID("1\xD0\x95" "5")},  // Cyrillic capital Ie
        {"1e4999", Add, "1", INVALID("1e4999")},
        {"1e5000", Add, "1", INVALID("1e5000")},
        {"0e5000", Add, "1", INVALID("0e5000")},
        {"2e4932", Add, "1", INVALID("2e4932")},
        {"1,5", Add, "1", INVALID("1,5")},
        {"1 000", Add, "1", INVALID("1 000")},
        {"1.2.3", Add, "1", INVALID("1.2.3")},
        {"0x10", Add, "1", INVALID("0x10")},
        {"INF", Add, "1", INVALID("INF")},
        {"nan", Add, "1", INVALID("nan")},
        {"1e5 5", Add, "1", INVALID("1e5 5")},
        // Both invalid: the first is named.
        {"abc", Add, "xyz", INVALID("abc")},
        {"1", Add, "xyz", INVALID("xyz")},
    });
}

TEST_F(CalculateTest, EmbeddedNulIsRejectedAndQuoted)
{
    const std::string text("1\0" "2", 3);
    try {
        calc::ReadNumber(text);
        FAIL() << "accepted a NUL";
    } catch (const calc::EConvertError &failure) {
        EXPECT_EQ(failure.message(), "'" + text + "' is not a valid floating point value");
    }
}

TEST_F(CalculateTest, OverflowOfTheMantissaRejectsEvenWhenThePowerWouldGiveZero)
{
    const std::string digits(5000, '9');
    EXPECT_THROW(calc::ReadNumber(digits + "e-4999"), calc::EConvertError);
    EXPECT_THROW(calc::ReadNumber("." + digits + std::string(200, '0') + "e-4999"), calc::EConvertError);
    // 4000 digits stay in range, and the power of -5120 or below zeroes them.
    EXPECT_EQ(calc::ReadNumber("." + std::string(4000, '9') + "e-4999").bits(), calc::Number{}.bits());
}

TEST_F(CalculateTest, ArithmeticFailures)
{
    expectAll({
        {"1", Div, "0", "EZeroDivide", "Floating point division by zero"},
        {"-1", Div, "0", "EZeroDivide", "Floating point division by zero"},
        {"1", Div, "-0", "EZeroDivide", "Floating point division by zero"},
        {"0", Div, "0", "EInvalidOp", "Invalid floating point operation"},
        {"-0", Div, "0", "EInvalidOp", "Invalid floating point operation"},
        {"1e4000", Mul, "1e4000", "EOverflow", "Floating point overflow"},
        {"1e4932", Add, "1e4932", "EOverflow", "Floating point overflow"},
        {"-1e4932", Sub, "1e4932", "EOverflow", "Floating point overflow"},
        {"1e4932", Div, "1e-10", "EOverflow", "Floating point overflow"},
    });
}

TEST_F(CalculateTest, FailureClassesFormTheirHierarchy)
{
    try {
        calc::Calculate("1", "0", Div);
        FAIL();
    } catch (const calc::EMathError &failure) {
        EXPECT_NE(dynamic_cast<const calc::EExternal *>(&failure), nullptr);
        EXPECT_NE(dynamic_cast<const calc::Exception *>(&failure), nullptr);
    }
    EXPECT_THROW(calc::Calculate("x", "0", Div), calc::Exception);
}

TEST_F(CalculateTest, ZeroSignsFollowTheFormatButNeverShow)
{
    const calc::Number negativeZero = calc::ReadNumber("-0"), zero = calc::ReadNumber("0");
    EXPECT_TRUE(negativeZero.bits().negative());
    EXPECT_FALSE(calc::ApplyOperation(negativeZero, zero, Add).bits().negative());
    EXPECT_TRUE(calc::ApplyOperation(negativeZero, calc::ReadNumber("5"), Mul).bits().negative());
    EXPECT_TRUE(calc::ApplyOperation(zero, calc::ReadNumber("-5"), Div).bits().negative());
    EXPECT_EQ(calc::NumberText(negativeZero), "0");
    EXPECT_EQ(calc::Calculate("0", "-5", Div), "0");
}

TEST_F(CalculateTest, CommaSeparator)
{
    calc::setDecimalSeparator(",");
    expectAll({
        {"0,1", Add, "0,2", "0,3"},
        {"1", Div, "3", "0,333333333333333"},
        {"1,5e-7", Add, "0", "1,5E-7"},
        {"1.5", Add, "1", INVALID("1.5")},
        {"1 000", Add, "1", INVALID("1 000")},
    });
}

TEST(DecimalSeparator, OneCharacterElseFullStop)
{
    struct {
        const char *symbol;
        const char *separator;
    } const cases[] = {
        {",", ","},
        {".", "."},
        {"\xD9\xAB", "\xD9\xAB"},          // Arabic decimal separator, two bytes
        {"", "."},
        {",,", "."},
        {"\xD9", "."},                     // a cut-off character
        {"\xC0\xAC", "."},                 // an overlong comma
    };
    for (const auto &c : cases) {
        calc::setDecimalSeparator(c.symbol);
        EXPECT_EQ(calc::decimalSeparator(), c.separator) << c.symbol;
    }
    calc::setDecimalSeparator("\xD9\xAB");
    EXPECT_EQ(calc::Calculate("1\xD9\xAB" "5", "1", Add), "2\xD9\xAB" "5");
    calc::setDecimalSeparator(".");
}

#if CALC_HAS_X87
TEST_F(CalculateTest, FailuresLeaveTheSettingsAsAtStart)
{
    const std::uint16_t atStart = calc::controlWord();
    for (const Case &failing : {Case{"1", Div, "0", ""}, Case{"0", Div, "0", ""}, Case{"1e4000", Mul, "1e4000", ""}}) {
        outcome(failing);
        EXPECT_EQ(calc::controlWord(), atStart);
        EXPECT_EQ(calc::statusFlags(), 0);
        EXPECT_EQ(calc::Calculate("2", "3", Div), "0.666666666666667");
    }
    // A rejected text leaves no failure flag behind, not even an overflow.
    outcome(Case{"1e4999", Add, "1", ""});
    EXPECT_EQ(calc::controlWord(), atStart);
    EXPECT_EQ(calc::statusFlags() & calc::kFailureFlags, 0);
}

TEST_F(CalculateTest, StaleFailureFlagsDoNotFailTheNextOperation)
{
    volatile long double zero = 0;
    volatile long double stale = 1 / zero;  // leaves the zero-divide flag set
    (void)stale;
    ASSERT_NE(calc::statusFlags() & calc::kZeroDivideFlag, 0);
    EXPECT_EQ(calc::Calculate("1", "4", Div), "0.25");
}

TEST_F(CalculateTest, ReadingRestoresTheSettingsItFound)
{
    const std::uint16_t other = 0x037F;  // a different precision bit pattern, all masked
    calc::setControlWord(other);
    calc::ReadNumber("1.5");
    EXPECT_EQ(calc::controlWord(), other);
    EXPECT_THROW(calc::ReadNumber("1e4999"), calc::EConvertError);
    EXPECT_EQ(calc::controlWord(), other);
    EXPECT_EQ(calc::statusFlags() & calc::kFailureFlags, 0);
    // The form that returns its refusal leaves the same behind.
    EXPECT_EQ(calc::ReadNumberIfValid("1.5").value().bits(), calc::ReadNumber("1.5").bits());
    EXPECT_FALSE(calc::ReadNumberIfValid("1e4999").has_value());
    EXPECT_EQ(calc::controlWord(), other);
    EXPECT_EQ(calc::statusFlags() & calc::kFailureFlags, 0);
    calc::establishFloatingPointSettings();
}
#endif

TEST_F(CalculateTest, MillionDigitOperands)
{
    const std::string zeros = "0." + std::string(1'000'000, '0') + "1";
    EXPECT_EQ(calc::Calculate(zeros, "1", Add), "1");
    const std::string nines(1'000'000, '9');
    EXPECT_THROW(calc::ReadNumber(nines), calc::EConvertError);
}

}  // namespace
