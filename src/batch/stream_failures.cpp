#include "stream_failures.h"

namespace batch {

ReadFailure::ReadFailure(const std::string &cause) : std::runtime_error("cannot read the input: " + cause) {}

WriteFailure::WriteFailure(const std::string &cause) : std::runtime_error("cannot write the output: " + cause) {}

}  // namespace batch
