#pragma once

#include <optional>
#include <windows.h>

#include "controls/click_target.h"

namespace forms {

// The Win32 side of a control: its child window of a standard class, with
// what its window's parent needs to draw it and to point at it.
class ControlPeer : public ClickTarget {
public:
    explicit ControlPeer(HWND handle) : handle_(handle) {}
    HWND handle() const { return handle_; }

    std::optional<COLORREF> textColour;
    std::optional<COLORREF> background;
    bool handCursor = false;

private:
    HWND handle_;
};

}  // namespace forms
