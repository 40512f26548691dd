// A form's scroll bars: they appear whenever the client area is smaller
// than the space that the controls take, and move the controls together.

#include <algorithm>
#include <cstdlib>

#include "focus_into_view.h"
#include "window/form_window.h"
#include "window/scroll_position.h"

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
    // The bars' own changes of the client area come back here as WM_SIZE;
    // the decision below has taken them into account.
    if (updatingScrollBars_)
        return;
    updatingScrollBars_ = true;
    Extent extent;
    for (const auto &[child, peer] : controlPeers_) {
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, handle_, reinterpret_cast<POINT *>(&place), 2);
        extent.width = std::max(extent.width, static_cast<int>(place.right + scrolled_.x));
        extent.height = std::max(extent.height, static_cast<int>(place.bottom + scrolled_.y));
    }
    // The bars are decided from the client area without them, so that none
    // is left at a size where the controls fit: a bar needed there takes room
    // from the other direction, which may then need its bar too.
    RECT client;
    GetClientRect(handle_, &client);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const LONG style = GetWindowLongW(handle_, GWL_STYLE);
    const int width = static_cast<int>(client.right) + (style & WS_VSCROLL ? barWidth : 0);
    const int height = static_cast<int>(client.bottom) + (style & WS_HSCROLL ? barHeight : 0);
    bool horizontal = extent.width > width;
    bool vertical = extent.height > height;
    horizontal = horizontal || (vertical && extent.width > width - barWidth);
    vertical = vertical || (horizontal && extent.height > height - barHeight);
    // A page as large as the range hides its bar.
    const auto setBar = [this](int bar, int range, int page) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        info.nMax = range - 1;
        info.nPage = static_cast<UINT>(std::max(page, 0));
        SetScrollInfo(handle_, bar, &info, TRUE);
    };
    setBar(SB_HORZ, extent.width, horizontal ? width - (vertical ? barWidth : 0) : extent.width);
    setBar(SB_VERT, extent.height, vertical ? height - (horizontal ? barHeight : 0) : extent.height);
    // A larger client area may have clamped the position.
    scroll(SB_HORZ, SB_ENDSCROLL);
    scroll(SB_VERT, SB_ENDSCROLL);
    updatingScrollBars_ = false;
}

void FormWindow::scroll(int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle_, bar, &info);
    scrollTo(bar, requestedScrollPosition(info, request, kLineStep));
}

void FormWindow::scrollTo(int bar, int position)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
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

void FormWindow::scrollIntoView(HWND control)
{
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, handle_, reinterpret_cast<POINT *>(&place), 2);
    RECT client;
    GetClientRect(handle_, &client);
    // The control's place in the client area, plus what is scrolled, is its
    // place in the content.
    const auto bring = [this](int bar, LONG scrolled, LONG start, LONG end, LONG size) {
        scrollTo(bar, scrolledToShow(static_cast<int>(scrolled), static_cast<int>(scrolled + start),
                                     static_cast<int>(scrolled + end), static_cast<int>(size)));
    };
    bring(SB_HORZ, scrolled_.x, place.left, place.right, client.right);
    bring(SB_VERT, scrolled_.y, place.top, place.bottom, client.bottom);
}

// The wheel scrolls the client area by the system's lines a notch; a wheel
// of finer steps is added up to whole notches.
void FormWindow::scrollByWheel(int delta)
{
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    wheelRemainder_ += delta;
    const int notches = wheelRemainder_ / WHEEL_DELTA;
    wheelRemainder_ %= WHEEL_DELTA;
    if (notches == 0 || lines == 0)
        return;
    if (lines == WHEEL_PAGESCROLL) {
        for (int notch = 0; notch < std::abs(notches); ++notch)
            scroll(SB_VERT, notches > 0 ? SB_PAGEUP : SB_PAGEDOWN);
        return;
    }
    scrollTo(SB_VERT, static_cast<int>(scrolled_.y) - notches * static_cast<int>(lines) * kLineStep);
}

}  // namespace forms
