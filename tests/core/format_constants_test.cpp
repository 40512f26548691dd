// The core names the format's constants once; the exact reference writes
// its own. Both must say the same, or one of them models another format.
#include <gtest/gtest.h>

#include "exact_reference.h"
#include "number_format.h"

namespace {

TEST(FormatConstants, CoreAgreesWithTheReference)
{
    struct {
        const char *name;
        long core;
        long reference;
    } const constants[] = {
        {"significand bits", calc::kSignificandBits, reference::kSignificandBits},
        {"exponent bits", calc::kExponentBits, reference::kExponentBits},
        {"exponent bias", calc::kExponentBias, reference::kExponentBias},
        {"smallest normal exponent", calc::kMinNormalExponent, reference::kMinNormalExponent},
        {"largest exponent", calc::kMaxExponent, reference::kMaxExponent},
        {"exponent cut-off", calc::kExponentCutOff, reference::kExponentCutOff},
        {"zero cut-off", calc::kZeroPower, reference::kZeroPower},
    };
    for (const auto &constant : constants)
        EXPECT_EQ(constant.core, constant.reference) << constant.name;
}

}  // namespace
