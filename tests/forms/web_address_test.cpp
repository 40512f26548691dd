// The address handed to the desktop, the same on both sides of the layer.

#include <gtest/gtest.h>

#include "web_address.h"

namespace {

TEST(WebAddress, ABareAddressIsGivenTheWebSchemeAndOneWithASchemeIsKept)
{
    // clang-format off
    const struct {
        const char *address;
        const char *handedOn;
    } cases[] = {
        {"www.example.com", "http://www.example.com"},
        {"example.com/path?q=1", "http://example.com/path?q=1"},
        {"http://www.example.com", "http://www.example.com"},
        {"https://example.com", "https://example.com"},
        {"ftp://example.com", "ftp://example.com"},
    };
    // clang-format on
    for (const auto &[address, handedOn] : cases)
        EXPECT_EQ(forms::withWebScheme(address), handedOn) << address;
}

}  // namespace
