#pragma once

#include <cstddef>

#include "number_format.h"

namespace calc {

// A positive normal Number multiplied by ten `times` times over, each
// product rounded to nearest with ties to even as the Number's own
// multiplication rounds it; the infinity once a product passes the largest
// Number, and of the infinity itself. Bit for bit the chain of multiplications, in integer steps whose
// dependent chain is shorter than a multiplication's latency.
NumberBits timesTenRepeatedly(NumberBits positiveNormal, std::size_t times);

}  // namespace calc
