#include "message_lines.h"

#include "utf16_units.h"

#include <algorithm>
#include <unordered_map>

namespace forms {

namespace {

// Each character is measured once.
class MeasureCache {
public:
    explicit MeasureCache(const MeasureCharacter &measure) : measure_(measure), basic_(0x10000) {}

    CharacterMeasure of(char16_t unit)
    {
        Known &known = basic_[unit];
        if (known.advance < 0) {
            const CharacterMeasure measured = measure_(shownAs(unit));
            known = {float(measured.advance), measured.mark};
        }
        return {known.advance, known.mark};
    }

    CharacterMeasure ofPair(const char16_t *pair)
    {
        const char32_t code = 0x10000 + ((char32_t(pair[0]) - 0xD800) << 10) + (char32_t(pair[1]) - 0xDC00);
        auto found = supplementary_.find(code);
        if (found == supplementary_.end())
            found = supplementary_.emplace(code, measure_(code)).first;
        return found->second;
    }

private:
    struct Known {
        float advance = -1;  // not yet measured
        bool mark = false;
    };

    const MeasureCharacter &measure_;
    std::vector<Known> basic_;
    std::unordered_map<char32_t, CharacterMeasure> supplementary_;
};

}  // namespace

MessageLines breakIntoLines(std::u16string_view text, double widthLimit, const MeasureCharacter &measure)
{
    MeasureCache measures(measure);
    MessageLines lines;
    lines.starts.push_back(0);
    std::ptrdiff_t lineStart = 0;
    double lineWidth = 0;
    std::ptrdiff_t afterBlank = 0;  // where the line may end at its last blank; lineStart for none
    double widthAfterBlank = 0;

    const auto endLineAt = [&](std::ptrdiff_t end, double width) {
        lines.widest = std::max(lines.widest, width);
        lines.starts.push_back(end);
        lineStart = end;
        afterBlank = end;
    };

    const char16_t *characters = text.data();
    const auto length = std::ptrdiff_t(text.size());
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        const char16_t character = characters[i];
        if (character == u'\n') {
            endLineAt(i + 1, lineWidth);
            lineWidth = 0;
            continue;
        }
        // Neither half of a pair nor a combining mark is ever parted from
        // what it belongs to.
        if (isLowSurrogate(character) && i > 0 && isHighSurrogate(characters[i - 1]))
            continue;
        const bool pair = isHighSurrogate(character) && i + 1 < length && isLowSurrogate(characters[i + 1]);
        const CharacterMeasure measured = pair ? measures.ofPair(characters + i) : measures.of(character);
        const double advance = measured.advance;
        if (i > lineStart && !measured.mark && lineWidth + advance > widthLimit) {
            if (character == u' ') {
                endLineAt(i + 1, lineWidth);
                lineWidth = 0;
                continue;
            }
            if (afterBlank > lineStart) {
                const double carried = lineWidth - widthAfterBlank;
                endLineAt(afterBlank, widthAfterBlank);
                lineWidth = carried;
            }
            if (i > lineStart && lineWidth + advance > widthLimit) {
                endLineAt(i, lineWidth);
                lineWidth = 0;
            }
        }
        lineWidth += advance;
        if (character == u' ') {
            afterBlank = i + 1;
            widthAfterBlank = lineWidth;
        }
    }
    lines.widest = std::max(lines.widest, lineWidth);
    return lines;
}

}  // namespace forms
