#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

// Fields of the batch format: tab-separated, with "\\", "\t" and "\n"
// standing for a backslash, a tab and a newline; every other byte stands for
// itself.

// The tab-separated fields of a line, unescaped; nullopt when a backslash is
// followed by anything else or ends a field.
std::optional<std::vector<std::string>> splitFields(std::string_view line);

std::string escapeField(std::string_view text);

}  // namespace batch
