// The integer chain of multiplications by ten against each Number's own
// multiplication: single steps at the significands where the product's
// shift changes or its rounding ties, long chains from random significands,
// and chains that overflow at the very last step or start from infinity.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "number.h"
#include "number_neighbours.h"
#include "times_ten.h"

namespace {

template <class N>
calc::NumberBits timesTenByMultiplying(calc::NumberBits start, std::size_t times)
{
    [[maybe_unused]] typename N::ReadingSettings settings;
    N value = N::fromBits(start);
    for (std::size_t i = 0; i < times; ++i)
        value = value * N::fromInteger(10);
    return value.bits();
}

void expectAsMultiplying(calc::NumberBits start, std::size_t times)
{
    const calc::NumberBits chained = calc::timesTenRepeatedly(start, times);
    EXPECT_EQ(chained, timesTenByMultiplying<calc::PortableNumber>(start, times))
        << std::hex << start.significand << " e" << start.signAndExponent << " x" << std::dec << times;
#if CALC_HAS_X87
    EXPECT_EQ(chained, timesTenByMultiplying<calc::X87Number>(start, times))
        << std::hex << start.significand << " e" << start.signAndExponent << " x" << std::dec << times;
#endif
}

constexpr std::uint16_t kFrom2To68 = calc::kExponentBias + 68;
using numbers::kLeadingBit;

TEST(TimesTen, StepsAtShiftChangesAndTiesRoundAsMultiplying)
{
    // 5m passes 2^66, where the product's shift grows, right after `fifth`.
    const auto fifth = static_cast<std::uint64_t>((static_cast<unsigned __int128>(1) << 66) / 5);
    std::vector<std::uint64_t> significands;
    for (const std::uint64_t first : {kLeadingBit, fifth - 19, UINT64_MAX - 39})
        for (std::uint64_t offset = 0; offset < 40; ++offset)
            significands.push_back(first + offset);
    std::mt19937_64 random(20270105);
    for (int i = 0; i < 100'000; ++i)
        significands.push_back(random() | kLeadingBit);
    for (const std::uint64_t significand : significands)
        expectAsMultiplying({significand, kFrom2To68}, 1);
}

TEST(TimesTen, LongChainsAsMultiplying)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 300; ++i)
        expectAsMultiplying({random() | kLeadingBit, kFrom2To68}, 1 + random() % 4900);
}

TEST(TimesTen, OverflowAtTheLastStepAndInfinityStay)
{
    // Just below the largest exponent, the third product overflows or not
    // by the significand alone: 10^3 / 2^10 is a little below one.
    const std::uint16_t nearTop = calc::kExponentMask - 10;
    for (const std::uint64_t significand : {kLeadingBit, kLeadingBit + 1, UINT64_MAX - 1, UINT64_MAX})
        for (const std::size_t times : {0u, 1u, 2u, 3u, 4u, 100u})
            expectAsMultiplying({significand, nearTop}, times);
    expectAsMultiplying({kLeadingBit, calc::kExponentMask}, 7);
    expectAsMultiplying({kLeadingBit, kFrom2To68}, 4934);
}

}  // namespace
