#include "drop_down_position.h"

#include <algorithm>

namespace forms {

void DropDownPosition::select(int index, int itemCount)
{
    index_ = index >= 0 && index < itemCount ? index : -1;
}

int DropDownPosition::step(int offset, int itemCount)
{
    if (itemCount > 0)
        index_ = index_ < 0 ? 0 : std::clamp(index_ + offset, 0, itemCount - 1);
    return index_;
}

std::optional<Completion> DropDownPosition::type(std::span<const std::u16string> items, DropDownField field,
                                                 std::u16string_view typed, const SameLettersIgnoringCase &sameLetters)
{
    const bool control = typed.empty() || std::any_of(typed.begin(), typed.end(), [](char16_t unit) {
                             return unit < u' ' || (unit >= u'\x7F' && unit < u'\xA0');
                         });
    if (control)
        return std::nullopt;
    const bool highlighted = field.highlightStart != field.highlightEnd;
    std::u16string start(highlighted ? field.text.substr(0, std::min(field.highlightStart, field.highlightEnd))
                                     : field.text);
    start += typed;
    for (std::size_t item = 0; item < items.size(); ++item) {
        const std::u16string &text = items[item];
        if (text.size() < start.size() || !sameLetters(std::u16string_view(text).substr(0, start.size()), start))
            continue;
        index_ = static_cast<int>(item);
        const std::size_t typedLength = start.size();
        return Completion{index_, start + text.substr(typedLength), typedLength};
    }
    return std::nullopt;
}

}  // namespace forms
