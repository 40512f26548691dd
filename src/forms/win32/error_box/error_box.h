#pragma once

#include <string>
#include <windows.h>

namespace forms {

// The error box: the system's message box with one OK button and the stop
// icon, owned by `owner`. A text the system's box would not fit in the work
// area (a word too long for it: the system's box grows as wide as the word;
// or a text too high for it: it grows as high as the text) goes to a box of
// the program's own instead, with the same caption, icon, one OK button and
// modality, in which the text breaks within half the work area's width and
// scrolls when it is taller than half its height; OK keeps the focus while
// the keys and the wheel scroll, the mouse selects, and Ctrl+C copies the
// selection or the whole message. A message of megabytes comes up as fast
// as a short one. Both boxes are centred on the monitor of `activeWindow`.
// Returns when dismissed.
void showErrorBox(HWND owner, HWND activeWindow, const std::wstring &caption, const std::wstring &text);

}  // namespace forms
