#include "controls/accessibility_annotations.h"
#include "controls/label_peer.h"
#include "window/device_context.h"
#include "application/wide_text.h"
#include "window/window_font.h"

namespace forms {

void LabelPeer::setText(const wchar_t *text)
{
    SetWindowTextW(handle(), text);
    const SIZE size = textExtent(font_, text, wrapWidth_);
    SetWindowPos(handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, TRUE);
    if (resized)
        resized();
    if (announcesText)
        announceLiveRegionChange(handle());
}

void LabelPeer::draw(const DRAWITEMSTRUCT &item) const
{
    // A label without a colour of its own stands on the window's, which is
    // the system's window colour too.
    SetBkColor(item.hDC, background.value_or(GetSysColor(COLOR_WINDOW)));
    ExtTextOutW(item.hDC, 0, 0, ETO_OPAQUE, &item.rcItem, nullptr, 0, nullptr);
    SetTextColor(item.hDC, textColour.value_or(GetSysColor(COLOR_WINDOWTEXT)));
    const SelectedObject font(item.hDC, font_);
    const std::wstring text = windowText(handle());
    RECT area = item.rcItem;
    // Broken within the wrap width, as measured, not within the widest line,
    // where a line as wide as the label might break once more; centred on
    // the label, so each line is centred within it.
    if (wrapWidth_ > 0) {
        area.left -= (wrapWidth_ - (area.right - area.left)) / 2;
        area.right = area.left + wrapWidth_;
    }
    DrawTextW(item.hDC, text.c_str(), -1, &area, textFormat(wrapWidth_));
}

}  // namespace forms
