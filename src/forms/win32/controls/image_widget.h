#pragma once

#include <windows.h>

#include "controls/control_widget.h"
#include "controls/picture_resource.h"

namespace forms {

// A picture, which the control's size follows from its creation. The
// control is given the picture itself when its window is first shown.
class ImageWidget : public ControlWidget {
public:
    ImageWidget(HWND handle, const char *picture);
    void showPicture();

private:
    PictureResource picture_;
    bool shown_ = false;
};

}  // namespace forms
