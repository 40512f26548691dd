// The scaling rule shared by both sides of the layer.

#include <gtest/gtest.h>

#include "scaling.h"

namespace {

constexpr forms::FormDescription kForm{"Form", {0, 0, 300, 200}, {"Tahoma", 11}};

TEST(Scaling, WindowFontFollowsThePixelsPerInchAndControlsTheMeasuredTextHeight)
{
    EXPECT_DOUBLE_EQ(forms::Scaling::ofWindowFont(96, kForm).factor(), 1.0);
    EXPECT_DOUBLE_EQ(forms::Scaling::ofWindowFont(144, kForm).factor(), 1.5);
    EXPECT_DOUBLE_EQ(forms::Scaling::ofControls(13, kForm).factor(), 1.0);
    EXPECT_DOUBLE_EQ(forms::Scaling::ofControls(26, kForm).factor(), 2.0);
    constexpr forms::FormDescription kOtherStore{
        .caption = "Form", .outer = {0, 0, 300, 200}, .font = {"Tahoma", 11}, .pixelsPerInch = 120, .textHeight = 16};
    EXPECT_DOUBLE_EQ(forms::Scaling::ofWindowFont(144, kOtherStore).factor(), 1.2);
    EXPECT_DOUBLE_EQ(forms::Scaling::ofControls(20, kOtherStore).factor(), 1.25);
}

TEST(Scaling, LengthsRoundToTheNearestPixelAndEdgesScaleOnTheirOwn)
{
    const forms::Scaling scaling(1.5);
    EXPECT_EQ(scaling.length(13), 20);  // 19.5 rounds away from zero
    EXPECT_EQ(scaling.length(12), 18);
    EXPECT_EQ(scaling.length(0), 0);
    // Each edge on its own: 5 and 10 give 8 and 15, so the neighbour that
    // starts at 10 stays flush; a scaled width (8) would overlap it.
    const forms::ScaledEdges left = scaling.edges({5, 1, 5, 3});
    const forms::ScaledEdges right = scaling.edges({10, 1, 5, 3});
    EXPECT_EQ(left.left, 8);
    EXPECT_EQ(left.right, 15);
    EXPECT_EQ(left.width(), 7);
    EXPECT_EQ(right.left, left.right);
    EXPECT_EQ(left.top, 2);
    EXPECT_EQ(left.bottom, 6);
    EXPECT_EQ(left.height(), 4);
}

}  // namespace
