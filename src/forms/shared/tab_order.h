#pragma once

#include <cstddef>
#include <vector>

#include "forms/form_description.h"

namespace forms {

// The keyboard's way through a window, the same on both sides of the layer.
// A control with a tab order takes the focus; Tab visits those controls by
// their tab order, ties in the stored order. All controls stand on the
// client area, so the radio buttons among them form one group, as the
// radio buttons of one parent do: the group takes the place of its first
// button in tab order, its buttons follow each other there in tab order
// (the arrows move among them), and only its checked button is a tab stop,
// so Tab enters the group at it.
struct FocusStop {
    std::size_t control;  // its row in the description's controls
    bool beginsGroup;     // a control of its own, or the radio group's first button
    bool tabStop;         // Tab stops at it as the window starts
};

// Every control that takes the focus, in Tab's order; the radio group is its
// first button and the ones that follow it up to the next that begins a group.
std::vector<FocusStop> keyboardOrder(const FormDescription &description);

}  // namespace forms
