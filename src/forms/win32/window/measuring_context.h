#pragma once

#include <windows.h>

#include "window/device_context.h"

namespace forms {

// A screen device context with `font` chosen, for measuring.
class MeasuringContext {
public:
    explicit MeasuringContext(HFONT font) : screen_(GetDC(nullptr)), font_(screen_.get(), font) {}
    HDC get() const { return screen_.get(); }

private:
    ScreenContext screen_;
    SelectedObject font_;
};

}  // namespace forms
