#pragma once

#include <windows.h>

namespace forms {

// A screen device context with `font` chosen, for measuring.
class MeasuringContext {
public:
    explicit MeasuringContext(HFONT font) : context_(GetDC(nullptr)), old_(SelectObject(context_, font)) {}
    ~MeasuringContext()
    {
        SelectObject(context_, old_);
        ReleaseDC(nullptr, context_);
    }
    MeasuringContext(const MeasuringContext &) = delete;
    MeasuringContext &operator=(const MeasuringContext &) = delete;
    HDC get() const { return context_; }

private:
    HDC context_;
    HGDIOBJ old_;
};

}  // namespace forms
