#pragma once

namespace forms {

// The two halves of a character beyond the 16-bit plane in UTF-16.
constexpr bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

constexpr bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace forms
