#pragma once

#include <functional>
#include <windows.h>

#include "controls/control_peer.h"

namespace forms {

// A label fits its size to its text whenever the text changes: one line, or
// with a wrap width, lines broken at blanks within it, each centred. It
// draws itself with the very rule it was measured by, so that the lines
// break where the measuring broke them.
class LabelPeer : public ControlPeer {
public:
    LabelPeer(HWND handle, HFONT font, int wrapWidth) : ControlPeer(handle), font_(font), wrapWidth_(wrapWidth) {}
    void setText(const wchar_t *text);
    void draw(const DRAWITEMSTRUCT &item) const;

    // Runs after the label has taken its new size: its window's scroll bars
    // follow the space the controls take.
    std::function<void()> resized;
    // A live region: a screen reader reads out each new text.
    bool announcesText = false;

private:
    HFONT font_;
    int wrapWidth_;
};

}  // namespace forms
