#pragma once

#include <windows.h>

#include "controls/control_peer.h"
#include "controls/picture_resource.h"

namespace forms {

// A picture, which the control's size follows from its creation. The
// control is given the picture itself when its window is first shown.
class ImagePeer : public ControlPeer {
public:
    ImagePeer(HWND handle, const char *picture);
    void showPicture();

private:
    PictureResource picture_;
    bool shown_ = false;
};

}  // namespace forms
