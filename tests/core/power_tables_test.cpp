// Every entry of the generated power-of-ten tables against the exact power:
// a wrong entry would skew every text whose power picks it.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <iterator>
#include <span>

#include "exact_reference.h"
#include "power_tables.h"

namespace {

mpz_class powerOfTen(unsigned long exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

TEST(PowerTables, ReadingPowersAreTheNearestNumbers)
{
    struct {
        const char *name;
        std::span<const calc::NumberBits> table;
        std::size_t size;
        unsigned long step;  // entry i is 10^(step * i)
    } const tables[] = {
        {"small", calc::kReadPowersSmall, 32, 1},
        {"middle", calc::kReadPowersMiddle, 16, 32},
        {"large", calc::kReadPowersLarge, 10, 512},
    };
    for (const auto &table : tables) {
        ASSERT_EQ(table.table.size(), table.size) << table.name;
        for (std::size_t i = 0; i < table.table.size(); ++i) {
            const unsigned long k = table.step * i;
            EXPECT_EQ(reference::exactValueOf(table.table[i]), *reference::roundToNumber(mpq_class(powerOfTen(k))))
                << table.name << " entry for 1e" << k;
        }
    }
}

// 10^k ~ (high:low) * 2^exp2 with 128 significant bits, rounded to nearest.
TEST(PowerTables, PrintingPowersAreThe128BitRoundings)
{
    const mpz_class two127 = mpz_class(1) << 127;
    for (std::size_t i = 0; i < std::size(calc::kPrintPowers); ++i) {
        const calc::Pow10x128 &entry = calc::kPrintPowers[i];
        const long k = calc::kPrintPowerStep * (static_cast<long>(i) + calc::kPrintPowerMinIndex);
        SCOPED_TRACE("1e" + std::to_string(k));
        const mpz_class significand = (mpz_class(entry.high) << 64) + mpz_class(entry.low);
        ASSERT_TRUE(significand >= two127 && significand < 2 * two127);

        // 10^k / 2^exp2 as a fraction; the entry must be its nearest integer.
        mpz_class numerator = k >= 0 ? powerOfTen(static_cast<unsigned long>(k)) : mpz_class(1);
        mpz_class denominator = k >= 0 ? mpz_class(1) : powerOfTen(static_cast<unsigned long>(-k));
        if (entry.exp2 >= 0)
            denominator <<= static_cast<unsigned long>(entry.exp2);
        else
            numerator <<= static_cast<unsigned long>(-entry.exp2);
        const mpz_class twiceError = abs(2 * (numerator - significand * denominator));
        EXPECT_TRUE(twiceError < denominator || (twiceError == denominator && mpz_even_p(significand.get_mpz_t())))
            << "not the nearest 128-bit significand";
    }
}

}  // namespace
