#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace forms {

// A message broken into lines no wider than a limit, in one pass over the
// text (the toolkits' own word wrap is quadratic in the length of an
// unbroken word, or redone at every paint). A line ends after a blank where
// the next word would not fit, inside a word that is wider than the limit on
// its own, and after a line feed. A blank that does not fit stays at the end
// of its line, unseen. Nothing is taken out: the lines together are the
// text, so a copy of them is the message. Knows no toolkit: each side of the
// layer measures the characters with its own fonts and draws the lines.
struct MessageLines {
    std::vector<std::ptrdiff_t> starts;  // where each line begins; the first at 0
    double widest = 0;                   // the width of the widest line, a blank that did not fit left out

    std::ptrdiff_t count() const { return std::ptrdiff_t(starts.size()); }
    std::ptrdiff_t lineEnd(std::ptrdiff_t line, std::ptrdiff_t textLength) const
    {
        return line + 1 < count() ? starts[std::size_t(line + 1)] : textLength;
    }
};

// How a line is drawn: a tab or a line end as a blank, one for one, so that
// the drawn line has its measured width and every place in it stays.
constexpr char16_t shownAs(char16_t character)
{
    return character == u'\t' || character == u'\n' || character == u'\r' ? u' ' : character;
}

// What the breaking needs to know of a character, in the font it is drawn in.
struct CharacterMeasure {
    double advance = 0;  // its width drawn alone
    bool mark = false;   // a combining mark, never parted from what it follows
};

// Asked once for each distinct character (as it is shown), a pair of
// surrogates as the one code point it makes: a message of megabytes holds
// few distinct characters.
using MeasureCharacter = std::function<CharacterMeasure(char32_t)>;

// The lines are drawn without kerning, each character at its measured
// advance, so a drawn line is no wider than its measure. The text is UTF-16.
MessageLines breakIntoLines(std::u16string_view text, double widthLimit, const MeasureCharacter &measure);

}  // namespace forms
