// The stack protector's guard, seeded from the system's random number
// generator before the run time's own start-up would seed it. That start-up
// leaves a guard already set alone; its own way, through a cryptographic
// provider, loads three more libraries at every start under Wine
// (rsaenh, bcrypt and crypt32). Where the generator fails, the guard stays
// 0 and the run time seeds it as ever.

#include <windows.h>
#include <ntsecapi.h>

extern "C" void *__stack_chk_guard;

namespace {

// Before every constructor of the default priority, the run time's among
// them; itself without a guard, since it changes the guard.
__attribute__((constructor(101), no_stack_protector)) void seedStackGuard()
{
    if (!RtlGenRandom(&__stack_chk_guard, sizeof __stack_chk_guard))
        __stack_chk_guard = nullptr;
}

}  // namespace
