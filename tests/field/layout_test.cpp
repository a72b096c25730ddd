// The main window's layout for the client sizes players meet, and the small and odd ones.
#include <gtest/gtest.h>

#include "field/layout.h"

namespace plendor {
namespace {

// One client size followed by its expected layout values, in the order that WorkedExamples
// compares them.
struct LayoutCase {
    int32_t width, height;
    int32_t pitch, halfPitch, stickHalfWidth, stickHalfLength, fieldLeft, fieldTop;
    int32_t cellWidth, cellHeight, panelLeft, panelTop, sideLeft;
    int32_t titlePoints, titleWidth, titleHeight, titleLeft, titleTop, barLeft, barWidth;
};

TEST(FieldLayout, WorkedExamples) {
    // Compared with 605x478, the 1000x478 row shifts the field by 198 pixels, about half of the
    // extra 395. The panel, title and bar shift by the full 395, while sideLeft stays at 41.
    const LayoutCase cases[] = {
        {605, 478, 52, 26, 4, 21, 146, 27, 42, 72, 26, 29, 527, 41, 78, 364, 514, 87, 582, 5},
        {800, 600, 67, 33, 5, 27, 199, 35, 54, 93, 33, 37, 700, 53, 100, 469, 684, 95, 771, 6},
        // Wide and low: the height decides, as for 605x478.
        {1000, 478, 52, 26, 4, 21, 344, 27, 42, 72, 26, 29, 922, 41, 78, 364, 909, 87, 977, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const FieldLayout l = ComputeFieldLayout(c.width, c.height);
        EXPECT_EQ(l.field.Pitch, c.pitch);
        EXPECT_EQ(l.field.HalfPitch, c.halfPitch);
        EXPECT_EQ(l.field.StickHalfWidth, c.stickHalfWidth);
        EXPECT_EQ(l.field.StickHalfLength, c.stickHalfLength);
        EXPECT_EQ(l.field.FieldLeft, c.fieldLeft);
        EXPECT_EQ(l.field.FieldTop, c.fieldTop);
        EXPECT_EQ(l.PanelCellWidth, c.cellWidth);
        EXPECT_EQ(l.PanelCellHeight, c.cellHeight);
        EXPECT_EQ(l.PanelLeft, c.panelLeft);
        EXPECT_EQ(l.PanelTop, c.panelTop);
        EXPECT_EQ(l.SideLeft, c.sideLeft);
        // SideTop has no column of its own because it always equals FieldTop.
        EXPECT_EQ(l.SideTop, l.field.FieldTop);
        EXPECT_EQ(l.titleFontPoints, c.titlePoints);
        EXPECT_EQ(l.titleWidth, c.titleWidth);
        EXPECT_EQ(l.titleHeight, c.titleHeight);
        EXPECT_EQ(l.titleLeft, c.titleLeft);
        EXPECT_EQ(l.titleTop, c.titleTop);
        EXPECT_EQ(l.barLeft, c.barLeft);
        EXPECT_EQ(l.barWidth, c.barWidth);
    }
}

TEST(FieldLayout, NarrowTallWindowIsLimitedByItsWidth) {
    const FieldLayout l = ComputeFieldLayout(460, 1000);
    // For 460x1000 the width term is 2 * 460 / 23 = 40, far below what the height would allow.
    EXPECT_EQ(l.field.Pitch, 2 * 460 / 23);
}

TEST(FieldLayout, OddPitchPutsTheBoardAFewPixelsAboveTheMiddle) {
    const FieldLayout l = ComputeFieldLayout(800, 600);
    ASSERT_EQ(l.field.Pitch % 2, 1);
    // With pitch 67 and halfPitch 33, the board spans 14 * 33 = 462 pixels, which is 7 pixels
    // short of 7 * 67. The gap below the board is therefore 6 to 8 pixels larger than the gap
    // above it.
    const int32_t boardSpan = 14 * l.field.HalfPitch;
    EXPECT_EQ(boardSpan, 7 * l.field.Pitch - 7);
    const int32_t below = (600 - kToolBarHeight) - (l.field.FieldTop + boardSpan);
    EXPECT_GE(below - l.field.FieldTop, 6);
    EXPECT_LE(below - l.field.FieldTop, 8);
}

TEST(FieldLayout, PitchBelowFourIsRaisedOnlyAfterTheDerivedValues) {
    // At 30x80 the pitch of 2 is raised to the minimum of 4. HalfPitch, StickHalfWidth and
    // FieldLeft still come from the pitch of 2, so the stick's half-width is -1 and the bar has no
    // width.
    const FieldLayout l = ComputeFieldLayout(60, 100);  // min(120 / 23, 80 / 16) = 5
    EXPECT_EQ(l.field.Pitch, 5);
    const FieldLayout tiny = ComputeFieldLayout(30, 80);  // min(60 / 23, 40 / 16) = 2
    EXPECT_EQ(tiny.field.Pitch, 4);
    EXPECT_EQ(tiny.field.HalfPitch, 1);
    EXPECT_EQ(tiny.field.StickHalfWidth, -1);
    EXPECT_EQ(tiny.field.StickHalfLength, 1);
    EXPECT_EQ(tiny.field.FieldLeft, 15 - 6);
    EXPECT_EQ(tiny.barWidth, 0);
    EXPECT_EQ(tiny.titleHeight, 14);
}

TEST(FieldLayout, RightButtonsFollowTheRightEdge) {
    // Each further button sits one pitch to the left, 553 - 52 * index at width 605.
    EXPECT_EQ(RightButtonLeft(605, 0), 553);
    EXPECT_EQ(RightButtonLeft(605, 1), 501);
    EXPECT_EQ(RightButtonLeft(605, 2), 449);
    EXPECT_EQ(RightButtonLeft(605, 3), 397);
    // At the smallest window the options button still clears the score area (266..365).
    EXPECT_EQ(RightButtonLeft(632, 3), 424);
}

}  // namespace
}  // namespace plendor
