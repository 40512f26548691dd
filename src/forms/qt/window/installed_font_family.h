#pragma once

#include <QString>

namespace forms {

// The installed family that a font is built from for a stored family name,
// looked up once per name without a fontconfig search of our own. The stored
// names are those of another system and are mostly missing here; a font
// built from a missing family makes Qt search for a fallback for every
// script it draws, and each such font again.
QString installedFontFamily(const char *storedFamily);

}  // namespace forms
