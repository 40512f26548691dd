// Printing estimates a value's decimal exponent from its binary one by a
// multiply and a shift, and then scales by the power of ten that estimate
// picks. Checked over every binary exponent of a normal Number, as nothing
// but the whole range proves such a shortcut.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <iterator>

#include "decimal_rounding.h"
#include "exact_reference.h"
#include "power_tables.h"

namespace {

mpq_class power(unsigned long base, long exponent)
{
    mpz_class magnitude;
    mpz_ui_pow_ui(magnitude.get_mpz_t(), base, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? mpq_class(mpz_class(1), magnitude) : mpq_class(magnitude);
}

int floorDivide(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

TEST(DecimalExponentEstimate, IsExactForEveryBinaryExponent)
{
    int checked = 0;
    for (long k = reference::kMinNormalExponent; k <= reference::kMaxExponent; ++k) {
        const int x = calc::decimalExponentOfPowerOfTwo(static_cast<int>(k));
        const mpq_class twoToK = power(2, k);
        ASSERT_TRUE(power(10, x - 1) <= twoToK && twoToK < power(10, x)) << "2^" << k << " estimated as 1e" << x;
        // A value in [2^k, 2^(k+1)) has the decimal exponent x or x + 1, and
        // printing scales it by 10^(18 - x), then perhaps by 10^(17 - x).
        for (const int s : {18 - x, 17 - x}) {
            const int index = floorDivide(s, calc::kPrintPowerStep) - calc::kPrintPowerMinIndex;
            ASSERT_TRUE(index >= 0 && index < static_cast<int>(std::size(calc::kPrintPowers)))
                << "10^" << s << " lies outside the printing table";
        }
        ++checked;
    }
    EXPECT_EQ(checked, 32766);  // every biased exponent but those of zero and infinity
}

}  // namespace
