#include "calculation.h"
#include "number_paths.h"

namespace calc {

template <class N>
N applyOperationTo(N a, N b, Operation operation)
{
    const Outcome<N> outcome = N::apply(a, b, operation);
    if (outcome.failures == 0)
        return outcome.value;
    // 0/0 raises only invalid, x/0 only zero-divide; overflow comes with
    // inexact, which is masked and ignored.
    if (outcome.failures & kInvalidFlag)
        throw EInvalidOp("Invalid floating point operation");
    if (outcome.failures & kZeroDivideFlag)
        throw EZeroDivide("Floating point division by zero");
    throw EOverflow("Floating point overflow");
}

template PortableNumber applyOperationTo(PortableNumber, PortableNumber, Operation);
#if CALC_HAS_X87
template X87Number applyOperationTo(X87Number, X87Number, Operation);
#endif

Number ApplyOperation(Number a, Number b, Operation operation) { return applyOperationTo(a, b, operation); }

}  // namespace calc
