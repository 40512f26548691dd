#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "block_writer.h"

namespace batch {

// Fields of the batch format: tab-separated, with "\\", "\t" and "\n"
// standing for a backslash, a tab and a newline; every other byte stands for
// itself.

inline constexpr std::size_t kFieldCount = 4;

enum class SplitOutcome { Split, WrongFieldCount, BadEscape };

// The four fields of one line, unescaped. The tabs are counted before any
// field is taken, so a line of millions of tabs costs nothing beyond the line
// itself. A field without a backslash is a view into the line; the others are
// unescaped into storage that is kept for the following lines.
class LineFields {
public:
    // BadEscape when a backslash is followed by anything but \, t or n, or
    // ends a field.
    SplitOutcome split(std::string_view line);

    std::string_view operator[](std::size_t index) const { return fields_[index]; }

private:
    std::array<std::string_view, kFieldCount> fields_;
    std::array<std::string, kFieldCount> unescaped_;
};

// Writes `text` with its backslashes, tabs and newlines escaped; the runs
// between them go out in one piece.
void putEscaped(BlockWriter &output, std::string_view text);

}  // namespace batch
