#include "calculation.h"
#include "fpu_settings.h"

namespace calc {

namespace {

// Each operation runs one x87 instruction and reads the status word inside
// a single asm statement, so the compiler can neither fold the operation away
// nor move it past the test. The flags are sticky: a failure flag still set
// from earlier would hide this operation's own, so one is cleared first; the
// other flags (inexact, underflow, denormal) are harmless and left alone,
// since clearing them costs a serialising fnclex on every calculation.
// In these forms st(1) holds a and st(0) holds b; the popping variants leave
// a OP b in st(0).
struct Outcome {
    Number value;
    std::uint16_t flags;
};

#define CALC_X87_OPERATION(name, instruction)                                \
    Outcome name(Number a, Number b)                                         \
    {                                                                        \
        Number result;                                                       \
        std::uint16_t status;                                                \
        asm volatile(instruction "\n\tfnstsw %1"                              \
                     : "=t"(result), "=a"(status)                            \
                     : "0"(b), "u"(a)                                        \
                     : "st(1)");                                             \
        return {result, static_cast<std::uint16_t>(status & kFailureFlags)}; \
    }

// GNU as spells the Intel "fsubp"/"fdivp" (st(1) OP st(0)) as fsubrp/fdivrp.
CALC_X87_OPERATION(x87Add, "faddp")
CALC_X87_OPERATION(x87Subtract, "fsubrp")
CALC_X87_OPERATION(x87Multiply, "fmulp")
CALC_X87_OPERATION(x87Divide, "fdivrp")

#undef CALC_X87_OPERATION

Outcome run(Number a, Number b, Operation operation)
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

Number ApplyOperation(Number a, Number b, Operation operation)
{
    if (statusFlags() & kFailureFlags)
        clearFlags();
    const Outcome outcome = run(a, b, operation);
    if (outcome.flags == 0)
        return outcome.value;
    establishFloatingPointSettings();
    // 0/0 raises only invalid, x/0 only zero-divide; overflow comes with
    // inexact, which is masked and ignored.
    if (outcome.flags & kInvalidFlag)
        throw EInvalidOp("Invalid floating point operation");
    if (outcome.flags & kZeroDivideFlag)
        throw EZeroDivide("Floating point division by zero");
    throw EOverflow("Floating point overflow");
}

}  // namespace calc
