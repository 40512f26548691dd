#pragma once

#include <QString>

namespace forms {

// The text an error box shows for a failure's message: a full stop is added
// when the last character comes after the full stop in the character table
// (a letter, a digit, ":", "?"), not after ".", "!", ",", "-", ")", "'", a
// blank or any other character at or below it; an empty message stays empty.
QString errorBoxText(const QString &message);

}  // namespace forms
