#pragma once

#include <string>
#include <string_view>

namespace forms {

// The address handed to the desktop: one without a scheme, such as
// "www.example.com", is a web address and goes as "http://www.example.com",
// since a shell given the bare name looks for a file of that name first,
// and would run it if there were one.
std::string withWebScheme(std::string_view address);

}  // namespace forms
