// A form's scroll bars: they appear whenever the client area is smaller
// than the space that the controls take, and move the controls together.

#include <algorithm>

#include "form_window.h"
#include "scroll_position.h"

namespace forms {

namespace {

constexpr int kLineStep = 16;

struct Extent {
    int width = 0;
    int height = 0;
};

}  // namespace

void FormWindow::updateScrollBars()
{
    Extent extent;
    for (const auto &[child, peer] : controlPeers_) {
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, handle_, reinterpret_cast<POINT *>(&place), 2);
        extent.width = std::max(extent.width, static_cast<int>(place.right + scrolled_.x));
        extent.height = std::max(extent.height, static_cast<int>(place.bottom + scrolled_.y));
    }
    RECT client;
    GetClientRect(handle_, &client);
    const auto setBar = [this](int bar, int range, int page) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        info.nMax = range - 1;
        info.nPage = static_cast<UINT>(std::max(page, 0));
        SetScrollInfo(handle_, bar, &info, TRUE);
    };
    setBar(SB_HORZ, extent.width, static_cast<int>(client.right));
    setBar(SB_VERT, extent.height, static_cast<int>(client.bottom));
    // A larger client area may have clamped the position.
    scroll(SB_HORZ, SB_ENDSCROLL);
    scroll(SB_VERT, SB_ENDSCROLL);
}

void FormWindow::scroll(int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle_, bar, &info);
    const int position = requestedScrollPosition(info, request, kLineStep);
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(handle_, bar, &info, TRUE);
    GetScrollInfo(handle_, bar, &info);  // clamped to the range
    LONG &current = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
    const int delta = static_cast<int>(current) - info.nPos;
    if (delta == 0)
        return;
    current = info.nPos;
    ScrollWindowEx(handle_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr, nullptr,
                   nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

}  // namespace forms
