#include "byte_runs.h"
#include "number_format.h"
#include "scanned_number.h"

namespace calc {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<ScannedNumber> scanNumber(std::string_view text, std::string_view separator)
{
    const std::size_t end = text.size();
    std::size_t i = 0;
    auto skipBlanks = [&] { i = runOfByteEnd(text, i, ' '); };
    // "-" gives true, "+" or no sign false.
    auto takeSign = [&] {
        if (i == end || (text[i] != '+' && text[i] != '-'))
            return false;
        return text[i++] == '-';
    };
    auto takeDigits = [&] {
        const std::size_t start = i;
        i = digitRunEnd(text, i);
        return text.substr(start, i - start);
    };

    ScannedNumber scanned;
    skipBlanks();
    scanned.negative = takeSign();
    scanned.integerDigits = takeDigits();
    const bool hasSeparator = text.substr(i).starts_with(separator);
    if (hasSeparator) {
        i += separator.size();
        scanned.fractionDigits = takeDigits();
    }
    if (!hasSeparator && scanned.integerDigits.empty())
        return std::nullopt;

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negativeExponent = takeSign();
        // Leading zeros leave the value at zero, however many there are.
        i = runOfByteEnd(text, i, '0');
        // Digits are taken while the exponent so far is below the cut-off;
        // a digit after that makes the text invalid.
        for (; i < end && isDigit(text[i]); ++i) {
            if (scanned.exponent >= kExponentCutOff)
                return std::nullopt;
            scanned.exponent = scanned.exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent)
            scanned.exponent = -scanned.exponent;
    }

    skipBlanks();
    if (i != end)
        return std::nullopt;
    return scanned;
}

}  // namespace calc
