#pragma once

#include <string>
#include <windows.h>

#include "window/gdi_owners.h"

namespace forms {

// A bitmap of the program's resources, loaded when it is first needed: the
// window that shows the pictures is hidden at start, and turning a bitmap
// into one for the screen is the costliest part of making it. Its size is
// read from the resource's header without loading it.
class PictureResource {
public:
    explicit PictureResource(const char *name);

    // The bitmap, loaded at the first call; null without a name, or where it
    // cannot be loaded.
    HBITMAP bitmap() const;
    // Its width and height in pixels; 0 by 0 without a name or a resource.
    SIZE size() const;

private:
    std::wstring name_;
    mutable OwnedBitmap bitmap_;
    mutable bool loaded_ = false;
};

}  // namespace forms
