#pragma once

namespace forms {

// Hands a document or a web address (UTF-8) to the desktop, which opens it
// with the user's program for it. Whether that works is the desktop's
// business: nothing is reported either way.
void shellOpen(const char *address);

}  // namespace forms
