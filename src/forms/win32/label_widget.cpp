#include "control_peers.h"
#include "window_font.h"

namespace forms {

void LabelWidget::setText(const wchar_t *text)
{
    SetWindowTextW(handle(), text);
    const SIZE size = textExtent(font_, text, wrapWidth_);
    SetWindowPos(handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, TRUE);
}

}  // namespace forms
