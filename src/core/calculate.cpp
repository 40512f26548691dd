#include "calculation.h"

namespace calc {

std::string Calculate(std::string_view first, std::string_view second, Operation operation)
{
    const Number a = ReadNumber(first);
    const Number b = ReadNumber(second);
    return NumberText(ApplyOperation(a, b, operation));
}

}  // namespace calc
