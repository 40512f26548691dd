#pragma once

// The rules every backend's window follows, written once over the pieces
// that window_contract.h asks of each.

#include "form_surroundings.h"

namespace forms {

class FormWindow;

// Closing a window: shown modally, it only has its ModalResult set to the
// cancel result; the main window ends the program; any other is to hide,
// which the caller does as its toolkit closes a window (true then).
bool closingHides(FormWindow &window, const FormSurroundings &surroundings);

// Shows the window modally until its ModalResult is set, or the program
// ends: at its top-left, however the user left it scrolled, with the window
// that was active before it made active again once it is hidden.
int showModally(FormWindow &window);

}  // namespace forms
