#pragma once

// Reading and the arithmetic over either implementation of the Number, for
// the tests that hold the x87 and the portable one to one behaviour.
// ReadNumber and ApplyOperation are these over the Number the build
// selects; printing needs only a Number's bits and is one function.

#include <string_view>

#include "number.h"

namespace calc {

template <class N>
N readNumberAs(std::string_view text);

template <class N>
N applyOperationTo(N a, N b, Operation operation);

}  // namespace calc
