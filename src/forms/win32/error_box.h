#pragma once

#include <string>
#include <windows.h>

namespace forms {

// The error box: the system's message box with one OK button and the stop
// icon, owned by `owner`. A text with a word too long for the system's box
// to fit the work area (a long unbroken operand: the system's box grows as
// wide as the word) goes to a box of the program's own instead, with the
// same caption, icon, one OK button and modality, in which the text breaks
// within the box and scrolls when it is taller than half the work area.
// Both are centred on the monitor of `activeWindow`. Returns when dismissed.
void showErrorBox(HWND owner, HWND activeWindow, const std::wstring &caption, const std::wstring &text);

}  // namespace forms
