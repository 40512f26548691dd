#pragma once

#include <exception>
#include <string>

namespace calc {

// The failures a calculation can end with. Each carries the exact message the
// user is shown, as a counted string: message() is the whole of it, a NUL
// from an operand included, while what() ends at such a NUL and serves only
// code that knows no more than std::exception. className() names the class
// for reports that show it (the start-up report and the batch driver), never
// the ordinary error box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string &message() const noexcept { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }
    virtual const char *className() const noexcept { return "Exception"; }

private:
    std::string message_;
};

#define CALC_DECLARE_FAILURE(Name, Base)                                    \
    class Name : public Base {                                              \
    public:                                                                 \
        using Base::Base;                                                   \
        const char *className() const noexcept override { return #Name; }   \
    };

CALC_DECLARE_FAILURE(EConvertError, Exception)
CALC_DECLARE_FAILURE(EExternal, Exception)
CALC_DECLARE_FAILURE(EMathError, EExternal)
CALC_DECLARE_FAILURE(EInvalidOp, EMathError)
CALC_DECLARE_FAILURE(EZeroDivide, EMathError)
CALC_DECLARE_FAILURE(EOverflow, EMathError)

#undef CALC_DECLARE_FAILURE

}  // namespace calc
