#include <utility>

#include "control_widgets.h"

namespace forms {

ImageWidget::ImageWidget(HWND handle, OwnedBitmap picture) : ControlWidget(handle), picture_(std::move(picture))
{
    if (picture_)
        SendMessageW(handle, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture_.get()));
}

}  // namespace forms
