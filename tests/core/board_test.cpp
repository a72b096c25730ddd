// Hit test and place centres of the play field.
#include <gtest/gtest.h>

#include <limits>

#include "core/board.h"

namespace plendor {
namespace {

// Pitch 48 with the field corner at (100, 50); the tests write positions as 100 + k * 24 and 50 +
// k * 24, because each index step is one half pitch.
constexpr FieldGeometry kPitch48 = FieldGeometry::fromPitch(48, 100, 50);

// Only the half pitch follows plainly from 48 / 2; the stick half width 3 and half length 20 are
// pinned here, so a change to how fromPitch derives them fails this test.
TEST(FieldGeometry, DerivedValuesAtPitch48) {
    EXPECT_EQ(kPitch48.HalfPitch, 24);
    EXPECT_EQ(kPitch48.StickHalfWidth, 3);
    EXPECT_EQ(kPitch48.StickHalfLength, 20);
}

// Place (1, 0) lies on the top row, and its hit rectangle is checked pixel by pixel: dx 7..40 is
// 17 below and 16 above its centre at dx 24, and dy runs from -6 to 5. ASSERT_TRUE stops the test
// at the first miss, so *hit is never read from an empty result.
TEST(StickPlaceAt, HorizontalPlaceBoundsAreInclusiveBelowExclusiveAbove) {
    const int32_t left = kPitch48.FieldLeft;
    const int32_t top = kPitch48.FieldTop;
    for (int32_t dx = 7; dx <= 40; ++dx) {
        for (int32_t dy = -6; dy <= 5; ++dy) {
            const auto hit = StickPlaceAt(kPitch48, left + dx, top + dy);
            ASSERT_TRUE(hit) << dx << "," << dy;
            EXPECT_EQ(*hit, (StickPlace{1, 0})) << dx << "," << dy;
        }
    }
    // Just outside: near the lattice points at either end, above the board and below the stick,
    // where no other place reaches either.
    struct Miss {
        int32_t dx, dy;
    };
    // Each miss is one pixel past an edge of the rectangle above: dx 6 and 41 lie past its two
    // ends, dy -7 and 6 past its top and bottom.
    for (const Miss m : {Miss{6, 0}, Miss{41, 0}, Miss{20, -7}, Miss{20, 6}}) {
        const auto hit = StickPlaceAt(kPitch48, left + m.dx, top + m.dy);
        // The streamed message is evaluated only when EXPECT_FALSE fails, that is, when hit holds
        // a place, so hit-> reads a value that is there.
        EXPECT_FALSE(hit) << m.dx << "," << m.dy << " hits " << hit->column << "," << hit->row;
    }
}

// Corners inside at (-6, 7) and (5, 40) from the lattice point (100, 50), then one pixel past the
// right edge (dx 6) and past the lower end (dy 41).
TEST(StickPlaceAt, VerticalPlaceIsTheTransposedRectangle) {
    // Place (0, 1): dx across -6..5, dy along 7..40.
    EXPECT_EQ(StickPlaceAt(kPitch48, 100 - 6, 50 + 7), (StickPlace{0, 1}));
    EXPECT_EQ(StickPlaceAt(kPitch48, 100 + 5, 50 + 40), (StickPlace{0, 1}));
    EXPECT_FALSE(StickPlaceAt(kPitch48, 100 + 6, 50 + 20));
    EXPECT_FALSE(StickPlaceAt(kPitch48, 100, 50 + 41));
}

// Three geometries with pitches 48, 52 and 30, one with a negative origin, so the hit test is not
// tied to one scale or to positive coordinates.
TEST(StickPlaceAt, EveryPlaceCentreHitsItsPlaceAndOtherIndicesHitNothing) {
    for (const FieldGeometry& g :
         {kPitch48, FieldGeometry::fromPitch(52, 13, 9), FieldGeometry::fromPitch(30, -40, -70)}) {
        int32_t places = 0;
        for (int32_t i = 0; i < kBoardSize; ++i) {
            for (int32_t j = 0; j < kBoardSize; ++j) {
                const PixelPoint c = PlaceCentre(g, {i, j});
                const auto hit = StickPlaceAt(g, c.x, c.y);
                if (isStickPlace(i, j)) {
                    ++places;
                    EXPECT_EQ(hit, (StickPlace{i, j}));
                } else {
                    // Lattice points and square centres lie between hit rectangles.
                    EXPECT_FALSE(hit) << i << "," << j << " pitch " << g.Pitch;
                }
            }
        }
        // Indices 0..14 give 8 even and 7 odd values, so 8 * 7 + 7 * 8 = 112 index pairs with one
        // odd and one even index; the expected count matches that number.
        EXPECT_EQ(places, 112);
    }
}

// (99, 50) is one pixel left of the corner lattice point. The next two points lie 7 pixels past
// the last lattice line at index 14, level with index 7. The int32 extremes check that the hit
// test does not overflow.
TEST(StickPlaceAt, PointsOutsideTheBoardAndExtremePositionsHitNothing) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t x, y;
    };
    for (const Case c : {Case{99, 50}, Case{100 + 14 * 24 + 7, 50 + 7 * 24},
                         Case{100 + 7 * 24, 50 + 14 * 24 + 7}, Case{kMin, kMin}, Case{kMax, kMax},
                         Case{kMin, kMax}, Case{kMax, kMin}, Case{kMin, 50}, Case{124, kMax}}) {
        EXPECT_FALSE(StickPlaceAt(kPitch48, c.x, c.y)) << c.x << "," << c.y;
    }
    // A field far off to the side: x - FieldLeft does not fit in 32 bits.
    const FieldGeometry far = FieldGeometry::fromPitch(48, kMin + 10, kMax - 400);
    EXPECT_FALSE(StickPlaceAt(far, kMax, kMax));
    EXPECT_EQ(StickPlaceAt(far, kMin + 10 + 24, kMax - 400), (StickPlace{1, 0}));
}

// The two points are the far inclusive corners of the bottom-right places: 16 past the centre
// along the stick and 5 across it. (13, 14) is horizontal on the last row; (14, 13) is its
// transpose.
TEST(StickPlaceAt, LastPlacesOfTheBoardAreHit) {
    EXPECT_EQ(StickPlaceAt(kPitch48, 100 + 13 * 24 + 16, 50 + 14 * 24 + 5), (StickPlace{13, 14}));
    EXPECT_EQ(StickPlaceAt(kPitch48, 100 + 14 * 24 + 5, 50 + 13 * 24 + 16), (StickPlace{14, 13}));
}

// Column 14 would sit at INT32_MAX + 14 * 24; the expected x is INT32_MAX, while y for row 1 is
// the plain 0 + 24.
TEST(PlaceCentre, SaturatesInsteadOfOverflowing) {
    const FieldGeometry g = FieldGeometry::fromPitch(48, std::numeric_limits<int32_t>::max(), 0);
    EXPECT_EQ(PlaceCentre(g, {14, 1}).x, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PlaceCentre(g, {14, 1}).y, 24);
}

}  // namespace
}  // namespace plendor
