#include "batch_fields.h"

#include <algorithm>

namespace batch {

namespace {

bool unescape(std::string_view field, std::string &text)
{
    text.clear();
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text += field[i];
            continue;
        }
        if (++i == field.size())
            return false;
        switch (field[i]) {
        case '\\': text += '\\'; break;
        case 't': text += '\t'; break;
        case 'n': text += '\n'; break;
        default: return false;
        }
    }
    return true;
}

// The escape that stands for `c` in a field, or nothing when `c` stands for
// itself.
std::string_view escapeOf(char c)
{
    switch (c) {
    case '\\': return "\\\\";
    case '\t': return "\\t";
    case '\n': return "\\n";
    default: return {};
    }
}

}  // namespace

SplitOutcome LineFields::split(std::string_view line)
{
    // One pass finds the first tabs, counts the rest and notes a backslash.
    std::array<std::size_t, kFieldCount> fieldEnd;
    std::size_t tabs = 0;
    bool escaped = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            if (tabs < kFieldCount - 1)
                fieldEnd[tabs] = i;
            ++tabs;
        } else if (line[i] == '\\') {
            escaped = true;
        }
    }
    if (tabs != kFieldCount - 1)
        return SplitOutcome::WrongFieldCount;
    fieldEnd[kFieldCount - 1] = line.size();

    std::size_t fieldStart = 0;
    for (std::size_t index = 0; index < kFieldCount; ++index) {
        const std::string_view field = line.substr(fieldStart, fieldEnd[index] - fieldStart);
        fieldStart = fieldEnd[index] + 1;
        if (!escaped || field.find('\\') == std::string_view::npos) {
            fields_[index] = field;
            continue;
        }
        if (!unescape(field, unescaped_[index]))
            return SplitOutcome::BadEscape;
        fields_[index] = unescaped_[index];
    }
    return SplitOutcome::Split;
}

void putEscaped(BlockWriter &output, std::string_view text)
{
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view escape = escapeOf(text[i]);
        if (escape.empty())
            continue;
        output.put(text.substr(runStart, i - runStart));
        output.put(escape);
        runStart = i + 1;
    }
    output.put(text.substr(runStart));
}

}  // namespace batch
