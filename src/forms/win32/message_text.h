#pragma once

#include <string>
#include <windows.h>

namespace forms {

// The text of the program's own error box: a window that breaks its text at
// blanks, and inside a word too long for a line, and scrolls vertically
// when it is higher than the window. It draws by the same rule it is
// measured by (messageTextHeight), so no line is lost. Its font comes by
// WM_SETFONT, its text by WM_SETTEXT and goes back by WM_GETTEXT.
const wchar_t *messageTextClass();

// The height of `text` broken so in `font` within `width`.
int messageTextHeight(HFONT font, const std::wstring &text, int width);

}  // namespace forms
