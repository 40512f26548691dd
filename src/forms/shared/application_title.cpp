#include "application_title.h"

#include "application_contract.h"
#include "utf16_units.h"

namespace forms {

namespace {

constexpr std::size_t kTitleCharacters = 255;

// The length in UTF-16 units of the first `count` code points of `text`.
std::size_t unitsOfFirst(std::u16string_view text, std::size_t count)
{
    std::size_t units = 0;
    for (; count > 0 && units < text.size(); --count) {
        const bool pair = isHighSurrogate(text[units]) && units + 1 < text.size() && isLowSurrogate(text[units + 1]);
        units += pair ? 2 : 1;
    }
    return units;
}

}  // namespace

std::u16string applicationTitle(std::u16string_view programPath, char16_t folderSeparator)
{
    const std::u16string_view kept = programPath.substr(0, unitsOfFirst(programPath, kTitleCharacters));
    // No separator: npos + 1 is 0, the whole path.
    std::u16string_view name = kept.substr(kept.find_last_of(folderSeparator) + 1);
    name = name.substr(0, name.find(u'.'));
    const std::size_t first = unitsOfFirst(name, 1);
    return std::u16string(name.substr(0, first)) + lowerCase(name.substr(first));
}

}  // namespace forms
