#pragma once

class QMenuBar;

namespace forms {

// Takes the keyboard into a window's menu bar as the desktops do, whatever
// the desktop's style says: F10 or a lone Alt press highlights the first
// menu, the arrows move along the bar, Enter or Down opens the highlighted
// menu, Esc steps back and then leaves to the control that had the focus.
// Alt with a key that opens no menu types nothing in the window (the menus
// have no access keys, so no such key opens one). Owned by the bar.
void installMenuBarKeyboard(QMenuBar *bar);

}  // namespace forms
