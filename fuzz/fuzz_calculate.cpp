// Calculate on arbitrary bytes: the first byte picks the separator and the
// operation, the second where the rest splits into the two operand texts.
// Every outcome must be a number text that reads back, or one of the four
// failures; anything else (a crash, a sanitizer report, another exception)
// is a finding.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calculation.h"
#include "fpu_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool settled = (calc::establishFloatingPointSettings(), true);
    (void)settled;
    if (size < 2)
        return 0;
    calc::setDecimalSeparator((data[0] & 1) ? "," : ".");
    const auto operation = static_cast<calc::Operation>((data[0] >> 1) & 3);
    const std::string_view rest(reinterpret_cast<const char *>(data + 2), size - 2);
    const std::size_t split = rest.size() * data[1] / 255;
    try {
        const std::string text = calc::Calculate(rest.substr(0, split), rest.substr(split), operation);
        (void)calc::ReadNumber(text);
    } catch (const calc::EConvertError &) {
    } catch (const calc::EInvalidOp &) {
    } catch (const calc::EZeroDivide &) {
    } catch (const calc::EOverflow &) {
    }
    return 0;
}
