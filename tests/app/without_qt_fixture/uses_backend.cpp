// A window source that reaches past the layer's public headers into a
// backend: the checks must refuse it.
#include "window/form_window.h"

forms::FormWindow *mainWindow();
