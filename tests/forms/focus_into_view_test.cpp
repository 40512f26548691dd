// Where the view goes to bring a control into view.

#include <gtest/gtest.h>

#include "focus_into_view.h"

namespace {

// A view of 100 pixels, now at 50: it shows 50 to 150.
TEST(FocusIntoView, TheViewMovesAsLittleAsItTakesAndShowsTheStartOfALargerSpan)
{
    const struct {
        const char *name;
        int start;
        int end;
        int scrolled;
    } cases[] = {
        {"wholly in view", 60, 140, 50},
        {"flush with both edges", 50, 150, 50},
        {"beyond the end: its end at the view's end", 140, 170, 70},
        {"before the start: its start at the view's start", 20, 60, 20},
        {"wholly before", 0, 10, 0},
        {"larger than the view, across it", 40, 160, 40},
        {"larger than the view, beyond the end", 130, 250, 130},
    };
    for (const auto &[name, start, end, scrolled] : cases)
        EXPECT_EQ(forms::scrolledToShow(50, start, end, 100), scrolled) << name;
}

}  // namespace
