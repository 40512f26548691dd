#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "block_writer.h"

namespace batch {

// Fields of the batch format: tab-separated, with "\\", "\t", "\n", "\r"
// and "\0" standing for a backslash, a tab, a newline, a carriage return and
// a NUL; every other byte stands for itself. Written out, each of those five
// bytes takes its escape, so that an answer never holds a line end, a CR
// that a reader could take for one, or a NUL.

inline constexpr std::size_t kFieldCount = 4;

enum class SplitOutcome { Split, WrongFieldCount, BadEscape };

// The four fields of one line, unescaped. The tabs are found before any
// field is unescaped, so a line of millions of tabs costs nothing beyond the
// line itself. A field without a backslash is a view into the line; the
// others are unescaped into storage that is kept for the following lines.
class LineFields {
public:
    // BadEscape when a backslash is followed by anything but \, t, n, r or
    // 0, or ends a field.
    SplitOutcome split(std::string_view line);

    std::string_view operator[](std::size_t index) const { return fields_[index]; }

private:
    std::array<std::string_view, kFieldCount> fields_;
    std::array<std::string, kFieldCount> unescaped_;
};

// Writes `text` with those five bytes escaped; the runs between them go out
// in one piece.
void putEscaped(BlockWriter &output, std::string_view text);

}  // namespace batch
