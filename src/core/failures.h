#pragma once

#include "exception.h"

namespace calc {

// The failures a calculation can end with, each with its exact message.
using vychislon::Exception;

#define CALC_DECLARE_FAILURE(Name, Base)                                       \
    class Name : public Base {                                                 \
    public:                                                                    \
        using Base::Base;                                                      \
        static constexpr const char *kClassName = #Name;                       \
        const char *className() const noexcept override { return kClassName; } \
    };

CALC_DECLARE_FAILURE(EConvertError, Exception)
CALC_DECLARE_FAILURE(EExternal, Exception)
CALC_DECLARE_FAILURE(EMathError, EExternal)
CALC_DECLARE_FAILURE(EInvalidOp, EMathError)
CALC_DECLARE_FAILURE(EZeroDivide, EMathError)
CALC_DECLARE_FAILURE(EOverflow, EMathError)

#undef CALC_DECLARE_FAILURE

}  // namespace calc
