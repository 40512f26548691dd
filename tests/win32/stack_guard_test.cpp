// The stack protector's guard as the program seeds it: set before the run
// time's own start-up, which would otherwise seed it through a
// cryptographic provider, loading that provider's library at every start,
// and left as it was set.

#include <windows.h>

#include <gtest/gtest.h>

extern "C" void *__stack_chk_guard;

namespace {

void *guardBeforeTheRunTimesSeeding = nullptr;

// After the program's seeding, before the constructors of the default
// priority, the run time's among them.
__attribute__((constructor(102))) void noteTheGuard()
{
    guardBeforeTheRunTimesSeeding = __stack_chk_guard;
}

TEST(StackGuardSeed, IsSetBeforeTheRunTimeWouldSeedItAndStaysAsSet)
{
    EXPECT_NE(guardBeforeTheRunTimesSeeding, nullptr);
    EXPECT_EQ(__stack_chk_guard, guardBeforeTheRunTimesSeeding);
}

}  // namespace
