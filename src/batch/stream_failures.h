#pragma once

#include <stdexcept>
#include <string>

namespace batch {

// A read or a write of the data streams that the system refused, with the
// run's message for it. The two are kept apart because the answers made so
// far can still go out after a failed read, but not after a failed write.
class ReadFailure : public std::runtime_error {
public:
    // `cause` as the system names it.
    explicit ReadFailure(const std::string &cause);
};

class WriteFailure : public std::runtime_error {
public:
    // `cause` as the system names it, for the write that has just failed.
    explicit WriteFailure(const std::string &cause);
};

}  // namespace batch
