#pragma once

#include <string>
#include <windows.h>

#include "message_lines.h"

namespace forms {

// The text of the program's own error box: a message of any length, broken
// into lines once (messageLinesOf) and drawn a line at a time, only the
// lines in sight, so that a message of megabytes scrolls and repaints as
// fast as a short one. It scrolls vertically by pixels, a line per step of
// the scroll bar, when it has WS_VSCROLL. The mouse selects (EM_SETSEL too);
// WM_COPY puts the selection on the clipboard, or the whole message when
// nothing is selected. WM_GETTEXT gives the whole message, WM_GETFONT its
// font, and the lines are told as a multi-line edit control tells them
// (EM_GETLINECOUNT, EM_LINEINDEX, EM_GETFIRSTVISIBLELINE), for readers of
// the screen and tests. It never takes the focus.
HWND createMessageText(HWND parent, int id, DWORD style, RECT place, HFONT font, std::wstring text,
                       MessageLines lines);

// `text` broken as the window breaks it, in `font` within `width` pixels.
MessageLines messageLinesOf(HFONT font, const std::wstring &text, int width);

// The height of a line in `font`.
int messageLineHeight(HFONT font);

// Scrolls, selects or copies `messageText` for the keys that do so in a
// read-only text (Up, Down, PgUp, PgDn, Ctrl+Home, Ctrl+End, Ctrl+A, Ctrl+C,
// Ctrl+Insert), whichever window of the box has the focus; false for any
// other key.
bool handleMessageTextKey(HWND messageText, WPARAM key);

}  // namespace forms
