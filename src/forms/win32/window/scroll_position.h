#pragma once

#include <windows.h>

namespace forms {

// Where a scroll bar's request (WM_HSCROLL, WM_VSCROLL) moves its position,
// before the bar clamps it to its range.
int requestedScrollPosition(const SCROLLINFO &bar, WORD request, int lineStep);

}  // namespace forms
