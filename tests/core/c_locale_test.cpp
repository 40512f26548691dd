// The C library's locale must not reach the core: under a decimal-comma
// locale every result is what it is under "C". The locale is built into the
// build tree (LOCPATH), so the test needs nothing installed on the system.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "calculation.h"
#include "fpu_settings.h"

namespace {

struct Case {
    const char *first, *second;
    calc::Operation operation;
};

constexpr Case kCases[] = {
    {"0.1", "0.2", calc::Operation::Add},       {"1", "3", calc::Operation::Divide},
    {"1.5e-7", "3", calc::Operation::Multiply}, {"1e4932", "1e-10", calc::Operation::Multiply},
    {"2,5", "1", calc::Operation::Add},         {"123456789012345678", "0", calc::Operation::Add},
};

std::vector<std::string> outcomes()
{
    std::vector<std::string> results;
    for (const Case &c : kCases) {
        try {
            results.push_back(calc::Calculate(c.first, c.second, c.operation));
        } catch (const calc::Exception &failure) {
            results.push_back(failure.message());
        }
    }
    return results;
}

TEST(CLocale, DecimalCommaLocaleChangesNoResult)
{
    calc::establishFloatingPointSettings();
    calc::setDecimalSeparator(".");
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const std::vector<std::string> underC = outcomes();

    ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr)
        << "the ru_RU locale was not found; LOCPATH=" << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "");
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_STREQ(printed, "1,5") << "the locale is not a decimal-comma one";

    EXPECT_EQ(outcomes(), underC);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
