#pragma once

// The stored description of a window: places and sizes in pixels for a
// screen of 96 pixels per inch on which the window's font is 13 pixels high.
// TForm scales it to the screen it is created on.

#include <cstdint>

namespace forms {

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

struct FontDescription {
    const char *family;
    int pixelHeight;
    bool bold = false;
    // 0xRRGGBB, or -1 for the system's window-text colour.
    std::int32_t color = -1;
};

struct FormDescription {
    const char *caption;
    Bounds outer;  // the frame's place and the outer size, frame and title bar included
    FontDescription font;
    int pixelsPerInch = 96;
    int textHeight = 13;
};

struct ControlDescription {
    const char *name;
    Bounds bounds;  // in the client area, below the menu bar
    const char *caption = "";
    int tabOrder = -1;  // -1: not a tab stop of its own
    const char *accessibleName = nullptr;  // for controls without a caption of their own
    const char *accessibleDescription = nullptr;
};

struct MenuItemDescription {
    const char *name;
    const char *caption;
};

}  // namespace forms
