#pragma once

#include <exception>

namespace forms {

// The one error display: a failure that must not go on into the toolkit's or
// the system's code is shown in the application's error box, and the loop
// goes on. Without an application object there is nowhere to show it, and
// it is dropped.
void showFailure(const std::exception &failure);

}  // namespace forms
