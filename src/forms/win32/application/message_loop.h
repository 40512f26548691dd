#pragma once

#include <windows.h>

namespace forms {

// Hands a message to its window; one meant for a form or its controls goes
// through the dialog manager's keyboard handling first (Tab and Shift+Tab
// between the tab stops, the arrows within the radio group). When the focus
// has moved to another control of a form, that form is told.
void dispatchToWindow(MSG &message);

// Sent to a form when one of its controls (`wParam`) has taken the focus;
// `lParam` is TRUE when a click gave it.
constexpr UINT kFocusTakenMessage = WM_APP + 1;

// The class every form window is made of.
const wchar_t *formWindowClass();
bool isFormWindow(HWND window);

}  // namespace forms
