#pragma once

// What each backend of the layer provides to the application object, beside
// its windows (window_contract.h). Toolkit-free: the shared code is written
// against these alone, and a backend that lacks one fails to link.

namespace forms {

class FormWindow;

// Hands a document or a web address (UTF-8) to the desktop, the message
// boxes of the system's own about it owned by `owner` when there is one.
void openWithShell(const char *address, const FormWindow *owner);

}  // namespace forms
