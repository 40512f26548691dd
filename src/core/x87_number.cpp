#include "fpu_settings.h"

#if CALC_HAS_X87

#include "x87_number.h"

namespace calc {

namespace {

// Each operation runs one x87 instruction and reads the status word inside
// a single asm statement, so the compiler can neither fold the operation away
// nor move it past the test. In these forms st(1) holds a and st(0) holds b;
// the popping variants leave a OP b in st(0).
struct Raw {
    long double value;
    std::uint16_t status;
};

#define CALC_X87_OPERATION(name, instruction)          \
    Raw name(long double a, long double b)             \
    {                                                  \
        long double result;                            \
        std::uint16_t status;                          \
        asm volatile(instruction "\n\tfnstsw %1"        \
                     : "=t"(result), "=a"(status)      \
                     : "0"(b), "u"(a)                  \
                     : "st(1)");                       \
        return {result, status};                       \
    }

// GNU as spells the Intel "fsubp"/"fdivp" (st(1) OP st(0)) as fsubrp/fdivrp.
CALC_X87_OPERATION(x87Add, "faddp")
CALC_X87_OPERATION(x87Subtract, "fsubrp")
CALC_X87_OPERATION(x87Multiply, "fmulp")
CALC_X87_OPERATION(x87Divide, "fdivrp")

#undef CALC_X87_OPERATION

Raw run(long double a, long double b, Operation operation)
{
    switch (operation) {
    case Operation::Add: return x87Add(a, b);
    case Operation::Subtract: return x87Subtract(a, b);
    case Operation::Multiply: return x87Multiply(a, b);
    case Operation::Divide: return x87Divide(a, b);
    }
    // Operation has these four values only, and -Wswitch checks that each
    // has its case; the sanitizer builds report this point if it is reached.
    __builtin_unreachable();
}

}  // namespace

// The flags are sticky: a failure flag still set from earlier would hide
// this operation's own, so one is cleared first; the other flags (inexact,
// underflow, denormal) are harmless and left alone, since clearing them
// costs a serialising fnclex on every calculation.
Outcome<X87Number> X87Number::apply(X87Number a, X87Number b, Operation operation)
{
    if (statusFlags() & kFailureFlags)
        clearFlags();
    const Raw raw = run(a.value_, b.value_, operation);
    const auto failures = static_cast<std::uint16_t>(raw.status & kFailureFlags);
    if (failures != 0)
        establishFloatingPointSettings();
    return {X87Number(raw.value), failures};
}

}  // namespace calc

#endif
