#pragma once

#include <windows.h>

#include "forms/form_description.h"
#include "window/gdi_owners.h"
#include "scaling.h"

namespace forms {

// The screen's pixels per inch, as the system reports them to this program.
int screenPixelsPerInch();

// A described font with its character height scaled.
OwnedFont createFont(const FontDescription &description, const Scaling &scaling);

// The height of the text "0" drawn in `font` on the screen.
int textHeightOf(HFONT font);

// The size of `text` on one line in `font`; with `wrapWidth` above 0, broken
// at blanks into lines no wider than it (the widest line gives the width).
SIZE textExtent(HFONT font, const wchar_t *text, int wrapWidth = 0);
// The format that measures and draws such a text.
UINT textFormat(int wrapWidth);

COLORREF colourOf(Colour colour);

}  // namespace forms
