#include "focus_into_view.h"

namespace forms {

int scrolledToShow(int scrolled, int start, int end, int viewSize)
{
    if (end > scrolled + viewSize)
        scrolled = end - viewSize;
    if (start < scrolled)
        scrolled = start;
    return scrolled;
}

}  // namespace forms
