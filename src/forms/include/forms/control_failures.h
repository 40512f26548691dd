#pragma once

#include "exception.h"

namespace forms {

// A control refused a change, such as a list refusing a new line.
class EListError : public vychislon::Exception {
public:
    using vychislon::Exception::Exception;
    const char *className() const noexcept override { return "EListError"; }
};

}  // namespace forms
