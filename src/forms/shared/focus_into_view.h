#pragma once

namespace forms {

// How the focus came to a control of a window whose controls may not fit it.
enum class FocusMove {
    Keyboard,  // Tab, Shift+Tab, the arrows in the radio group, a shortcut
    Mouse,     // a click on the control
    Window,    // the window's activation, a closed menu, the program itself
};

// Only the keyboard's moves bring their control into view: the user cannot
// see where the focus went otherwise. A click never scrolls: the view moving
// under the pressed button would take the release, and the click with it,
// away from the control, and between the two clicks of a double click.
constexpr bool bringsIntoView(FocusMove move)
{
    return move == FocusMove::Keyboard;
}

// The position along one direction that shows the span from `start` to
// `end` (in the content's pixels) in a view of `viewSize` pixels now at
// `scrolled`: it moves as little as it takes, and a span larger than the
// view shows its start (its left or top edge).
int scrolledToShow(int scrolled, int start, int end, int viewSize);

}  // namespace forms
