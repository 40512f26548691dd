/*
 * Wraps the ready second text in a callable for the template.
 */
#include "calculation.h"

namespace calc {

std::string Calculate(std::string_view first, std::string_view second, Operation operation)
{
    return Calculate(first, [second] { return second; }, operation);
}

}  // namespace calc
