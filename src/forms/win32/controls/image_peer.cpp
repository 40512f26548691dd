#include "controls/image_peer.h"

namespace forms {

ImagePeer::ImagePeer(HWND handle, const char *picture) : ControlPeer(handle), picture_(picture)
{
    if (const SIZE size = picture_.size(); size.cx > 0 && size.cy > 0)
        SetWindowPos(handle, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ImagePeer::showPicture()
{
    if (shown_)
        return;
    shown_ = true;
    if (HBITMAP picture = picture_.bitmap())
        SendMessageW(handle(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
}

}  // namespace forms
