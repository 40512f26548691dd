#pragma once

#include <string>
#include <string_view>

namespace forms {

// The text an error box shows for a failure's message: a full stop is added
// when the last character comes after the full stop in the character table
// (a letter, a digit, ":", "?"), not after ".", "!", ",", "-", ")", "'", a
// blank or any other character at or below it; an empty message stays empty.
// The message is UTF-8 and counted, so a NUL inside it is just a character;
// the last byte of a character beyond ASCII lies above the full stop, as
// that character does.
std::string errorBoxText(std::string_view message);

}  // namespace forms
