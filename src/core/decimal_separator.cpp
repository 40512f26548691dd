/*
 * Holds the decimal separator, one UTF-8 character, in process-wide state. The setter stores a
 * symbol only if it validates as exactly one character, and otherwise falls back to '.'. The
 * getter returns a view into the shared bytes, so a later set changes what an earlier view shows
 * while that view keeps its old length.
 */
#include "decimal_separator.h"

#include <cstring>

namespace calc {

namespace {

char separatorBytes[4] = {'.'};
std::size_t separatorLength = 1;

// Length of the UTF-8 character that `text` consists of, or 0 when it is not
// exactly one well-formed character (overlong forms and surrogates included).
std::size_t singleCharacterLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length;
    char32_t code;
    if (lead < 0x80) {
        length = 1;
        code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() != length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // Two-byte forms need no check here, as leads C0 and C1 were already refused.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

void setDecimalSeparator(std::string_view symbol)
{
    const std::size_t length = singleCharacterLength(symbol);
    if (length == 0) {
        separatorBytes[0] = '.';
        separatorLength = 1;
        return;
    }
    std::memcpy(separatorBytes, symbol.data(), length);
    separatorLength = length;
}

std::string_view decimalSeparator()
{
    return {separatorBytes, separatorLength};
}

}  // namespace calc
