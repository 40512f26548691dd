#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {

// The field of an editable drop-down list as a typed character finds it:
// its text and its highlighted part (empty when start == end). UTF-16.
struct DropDownField {
    std::u16string_view text;
    std::size_t highlightStart = 0;
    std::size_t highlightEnd = 0;
};

// What a typed character completes to: the field shows `text`, the typed
// part followed by the rest of the item's, that rest highlighted.
struct Completion {
    int item;
    std::u16string text;
    std::size_t typedLength;
};

// Whether two texts of the same length are the same letters, letter case
// aside, by the toolkit's own rules.
using SameLettersIgnoringCase = std::function<bool(std::u16string_view, std::u16string_view)>;

// The selected position (ItemIndex) of an editable drop-down list, which the
// layer owns on both sides instead of the toolkit's list, since only the
// position counts and the field's text never does. Each side keeps one,
// tells it the user's moves and shows what it answers. Only these move it:
//  - a typed character that completes to an item selects the item;
//  - Backspace leaves no item selected;
//  - Up and Down (Page Up and Page Down too) step one item;
//  - an item picked from the drop-down part, or set by the program, is selected.
// Anything else that changes the field's text (a character that matches no
// item, Delete, cut, paste, leaving the field) leaves the position as it is.
class DropDownPosition {
public:
    int index() const { return index_; }

    // An index outside the items selects none.
    void select(int index, int itemCount);
    void clear() { index_ = -1; }
    // One item before (-1) or after (+1) the selected one, kept within the
    // items; the first when none is selected. Answers the new index.
    int step(int offset, int itemCount);

    // The text up to the highlighted part (all of it when nothing is
    // highlighted) with the typed character: when an item begins with that,
    // the first such item is selected and completes it. Otherwise, and for
    // a control character (Ctrl+X makes one), nothing: the field takes the
    // character as any field does.
    std::optional<Completion> type(std::span<const std::u16string> items, DropDownField field,
                                   std::u16string_view typed, const SameLettersIgnoringCase &sameLetters);

private:
    int index_ = -1;
};

}  // namespace forms
