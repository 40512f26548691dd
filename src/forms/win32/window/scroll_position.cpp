#include "window/scroll_position.h"

namespace forms {

int requestedScrollPosition(const SCROLLINFO &bar, WORD request, int lineStep)
{
    const int page = static_cast<int>(bar.nPage);
    switch (request) {
    case SB_LINEUP:
        return bar.nPos - lineStep;
    case SB_LINEDOWN:
        return bar.nPos + lineStep;
    case SB_PAGEUP:
        return bar.nPos - page;
    case SB_PAGEDOWN:
        return bar.nPos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return bar.nTrackPos;
    case SB_TOP:
        return bar.nMin;
    case SB_BOTTOM:
        return bar.nMax;
    default:
        return bar.nPos;
    }
}

}  // namespace forms
