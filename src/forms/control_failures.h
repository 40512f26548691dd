#pragma once

#include "failures.h"

namespace forms {

// A control refused a change, such as a list refusing a new line.
class EListError : public calc::Exception {
public:
    using calc::Exception::Exception;
    const char *className() const noexcept override { return "EListError"; }
};

}  // namespace forms
