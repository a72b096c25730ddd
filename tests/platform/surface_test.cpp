// Tests of the Surface block copies, fills, tiling and rectangle outlines.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace plendor {
namespace {

// A surface of the given size whose pixel (x, y) is 0xff000000 | (y << 8) | x + base.
QImage numbered(QSize size, QRgb base) {
    // Each pixel gets its own value, so a pixel copied to the wrong place shows up. For example,
    // with base 0x100000, pixel (3, 2) is 0xff100203. Alpha is forced to 0xff so that pixel() on
    // the RGB32 surface compares equal.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, 0xff000000u | (base + (QRgb(y) << 8) + QRgb(x)));
        }
    }
    return image;
}

// The surface drawn as rows of '#' (black) and '.' (anything else).
std::vector<std::string> picture(const Surface& surface) {
    std::vector<std::string> rows;
    for (int y = 0; y < surface.size().height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.size().width(); ++x) {
            // Only exact opaque black counts as '#'. Any other colour, including near-black,
            // prints as '.'.
            row += surface.image().pixel(x, y) == 0xff000000u ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// Starts white, so the black pen that frameRect is expected to use is what picture() shows as '#'.
Surface whiteSurface(QSize size) {
    Surface surface(size);
    surface.fillRect(surface.image().rect(), 0xffffffffu);
    return surface;
}

// Each case fills a 3x2 surface with dst and copies a 2x1 block of src to (1, 1). For And,
// 0xf0f0f0 & 0x3c5a96 gives 0x305090. For Or, 0xf0f00f | 0x3c5a96 gives 0xfcfa9f, byte by byte.
TEST(SurfaceCopy, RasterOpsCombineEachPixelExactly) {
    struct Case {
        RasterOp op;
        QRgb dst, src, expected;
    };
    const Case cases[] = {
        {RasterOp::Copy, 0xff00f0f0, 0xff3c5a96, 0xff3c5a96},
        {RasterOp::And, 0xfff0f0f0, 0xff3c5a96, 0xff305090},
        {RasterOp::Or, 0xfff0f00f, 0xff3c5a96, 0xfffcfa9f},
        // A digit mask: AND with white keeps the background, AND with black clears it ...
        {RasterOp::And, 0xff8a5c2e, 0xffffffff, 0xff8a5c2e},
        {RasterOp::And, 0xff8a5c2e, 0xff000000, 0xff000000},
        // ... and OR of a glyph onto the cleared pixel puts the glyph colour exactly.
        {RasterOp::Or, 0xff000000, 0xfffec912, 0xfffec912},
        {RasterOp::Or, 0xff8a5c2e, 0xff000000, 0xff8a5c2e},
    };
    for (const Case& c : cases) {
        Surface surface(QSize(3, 2));
        surface.fillRect(surface.image().rect(), c.dst);
        QImage src(QSize(2, 1), QImage::Format_RGB32);
        src.fill(c.src);
        // The block covers (1, 1) and (2, 1). Pixels (0, 1) and (1, 0) border it and must keep
        // dst.
        surface.copyFrom(src, src.rect(), {1, 1}, c.op);
        EXPECT_EQ(surface.image().pixel(1, 1), c.expected) << int(c.op) << std::hex << c.dst;
        EXPECT_EQ(surface.image().pixel(2, 1), c.expected);
        EXPECT_EQ(surface.image().pixel(0, 1), c.dst) << "outside the block";
        EXPECT_EQ(surface.image().pixel(1, 0), c.dst) << "outside the block";
    }
}

TEST(SurfaceCopy, OutOfRangeBlocksAreClippedToBothImages) {
    struct Case {
        QRect srcRect;
        QPoint dst;
    };
    // The cases include blocks partly or wholly outside the source or the destination, zero and
    // negative widths, and offsets at the int limits.
    const Case cases[] = {
        {QRect(0, 0, 6, 5), {0, 0}},
        {QRect(-3, -2, 6, 5), {1, 1}},
        {QRect(2, 1, 10, 10), {-1, -3}},
        {QRect(0, 0, 6, 5), {5, 4}},
        {QRect(0, 0, 6, 5), {7, 0}},
        {QRect(0, 0, 6, 5), {-6, 0}},
        {QRect(6, 0, 3, 3), {0, 0}},
        {QRect(-9, -9, 3, 3), {0, 0}},
        {QRect(1, 1, 0, 3), {0, 0}},
        {QRect(1, 1, -4, 3), {0, 0}},
        {QRect(0, 0, INT_MAX, INT_MAX), {-2, -1}},
        {QRect(0, 0, 6, 5), {INT_MAX, INT_MIN}},
        {QRect(INT_MIN, INT_MIN, 5, 5), {INT_MAX - 2, 0}},
    };
    // The 6x5 numbered source is copied onto a 7x4 surface filled with blue, which marks every
    // untouched pixel.
    const QImage src = numbered(QSize(6, 5), 0x100000);
    for (const Case& c : cases) {
        Surface surface(QSize(7, 4));
        surface.fillRect(surface.image().rect(), 0xff0000ffu);
        surface.copyFrom(src, c.srcRect, c.dst);
        // Each destination pixel either holds its source pixel or is untouched.
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 7; ++x) {
                // Offsets are taken in long long so cases such as INT_MAX or INT_MIN do not
                // overflow while the expected source pixel is worked out.
                const long long sx = c.srcRect.x() + (x - (long long)c.dst.x());
                const long long sy = c.srcRect.y() + (y - (long long)c.dst.y());
                // A zero or negative block width makes this false everywhere, so nothing may be
                // copied. In case {(-3, -2, 6, 5), (1, 1)}, destination (4, 3) has offsets (3, 2)
                // inside the block and maps to source (0, 0).
                const bool inBlock =
                    x - (long long)c.dst.x() >= 0 && x - (long long)c.dst.x() < c.srcRect.width() &&
                    y - (long long)c.dst.y() >= 0 && y - (long long)c.dst.y() < c.srcRect.height();
                const bool inSource = sx >= 0 && sx < 6 && sy >= 0 && sy < 5;
                const QRgb expected =
                    inBlock && inSource ? src.pixel(int(sx), int(sy)) : 0xff0000ffu;
                ASSERT_EQ(surface.image().pixel(x, y), expected)
                    << "case " << &c - cases << " at " << x << "," << y;
            }
        }
    }
}

// An RGB888 source and an indexed source with a three-entry colour table are both read through
// pixel(), so the expected values do not depend on the format.
TEST(SurfaceCopy, SourcesOfOtherFormatsGiveTheSamePixels) {
    QImage rgb(QSize(4, 3), QImage::Format_RGB888);
    QImage indexed(QSize(4, 3), QImage::Format_Indexed8);
    indexed.setColorTable({0xff102030u, 0xffa0b0c0u, 0xffffffffu});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            rgb.setPixel(x, y, 0xff000000u | QRgb(x * 60) << 16 | QRgb(y * 70));
            indexed.setPixel(x, y, (x + y) % 3);
        }
    }
    for (const QImage& src : {rgb, indexed}) {
        Surface surface(QSize(5, 5));
        // Source (1, 1) lands at (2, 3). The far corner, source (3, 2), lands at (2 + 2, 3 + 1) =
        // (4, 4).
        surface.copyFrom(src, QRect(1, 1, 3, 2), {2, 3});
        EXPECT_EQ(surface.image().pixel(2, 3), src.pixel(1, 1));
        EXPECT_EQ(surface.image().pixel(4, 4), src.pixel(3, 2));
        EXPECT_EQ(toSurfaceFormat(src).format(), QImage::Format_RGB32);
        EXPECT_EQ(toSurfaceFormat(src).pixel(3, 2), src.pixel(3, 2));
    }
}

// A fully transparent source pixel still copies its colour bits; the surface pixel comes out
// opaque.
TEST(SurfaceCopy, AlphaOfTheSourceIsIgnored) {
    QImage src(QSize(1, 1), QImage::Format_ARGB32);
    src.setPixel(0, 0, 0x00123456u);
    Surface surface(QSize(1, 1));
    surface.copyFrom(src, src.rect(), {0, 0});
    EXPECT_EQ(surface.image().pixel(0, 0), 0xff123456u);
}

// The four pixels 0x10..0x13 move right by one over their own area. The expected row shows every
// pixel read before it was overwritten: a plain left-to-right copy would repeat 0x10.
TEST(SurfaceCopy, OverlappingCopyWithinTheSurface) {
    Surface surface(QSize(5, 1));
    surface.copyFrom(numbered(QSize(5, 1), 0x10), QRect(0, 0, 5, 1), {0, 0});
    surface.copyWithin(QRect(0, 0, 4, 1), {1, 0});
    const QRgb expected[] = {0x10, 0x10, 0x11, 0x12, 0x13};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(surface.image().pixel(x, 0), 0xff000000u | expected[x]) << x;
    }
}

// Shrinking the height and widening to 3x1 keeps old pixel (1, 0). The new column at x = 2 is
// black.
TEST(SurfaceCopy, ResizeKeepsTheContentAtTheCorner) {
    Surface surface(QSize(2, 2));
    surface.fillRect(QRect(0, 0, 2, 2), 0xffabcdefu);
    surface.resize(QSize(3, 1));
    EXPECT_EQ(surface.size(), QSize(3, 1));
    EXPECT_EQ(surface.image().pixel(1, 0), 0xffabcdefu);
    EXPECT_EQ(surface.image().pixel(2, 0), 0xff000000u);
}

// A 3x2 tile over 7x5 puts tile pixel (x % 3, y % 2) at every (x, y).
TEST(SurfaceTile, RepeatsThePictureFromItsOrigin) {
    const QImage tile = numbered(QSize(3, 2), 0x40);
    Surface surface(QSize(7, 5));
    surface.tile(tile);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            ASSERT_EQ(surface.image().pixel(x, y), tile.pixel(x % 3, y % 2)) << x << "," << y;
        }
    }
    // An origin left of and above the area, and an area that is only part of the surface.
    surface.fillRect(surface.image().rect(), 0xff0000ffu);
    // Only x 1..5 and y 1..3 are filled. The origin (-4, -1) shifts the pattern: x = 1 takes tile
    // column (1 + 4) % 3 = 2.
    surface.tile(tile, QRect(1, 1, 5, 3), {-4, -1});
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool inside = x >= 1 && x <= 5 && y >= 1 && y <= 3;
            ASSERT_EQ(surface.image().pixel(x, y),
                      inside ? tile.pixel((x + 4) % 3, (y + 1) % 2) : 0xff0000ffu)
                << x << "," << y;
        }
    }
}

// Right and bottom are exclusive, so (2, 1, 6, 5) outlines columns 2..5 and rows 1..4.
TEST(SurfaceFrame, OnePixelPenDrawsTheExclusiveRectangle) {
    Surface surface = whiteSurface(QSize(8, 7));
    surface.frameRect(2, 1, 6, 5, 1);
    const std::vector<std::string> expected = {
        "........", "..####..", "..#..#..", "..#..#..", "..####..", "........", "........",
    };
    EXPECT_EQ(picture(surface), expected);
}

// The pen of 3 draws the ring itself, plus one ring grown by one pixel and one shrunk by one
// pixel. The outside ring spans columns 1..8 and rows 1..7, and the hole left is columns 4..5 of
// row 4.
TEST(SurfaceFrame, ThreePixelPenAddsOneRingInsideAndOneOutside) {
    Surface surface = whiteSurface(QSize(10, 9));
    surface.frameRect(2, 2, 8, 7, 3);
    const std::vector<std::string> expected = {
        "..........", ".########.", ".########.", ".########.", ".###..###.",
        ".########.", ".########.", ".########.", "..........",
    };
    EXPECT_EQ(picture(surface), expected);
}

TEST(SurfaceFrame, OutlinesAreClippedAndDegenerateRingsSkipped) {
    Surface surface = whiteSurface(QSize(4, 4));
    // The play-field frame drawn at the surface's own edges: only the inner ring is visible.
    surface.frameRect(-1, -1, 5, 5, 3);
    // The rings at -2..5 and -1..4 fall on or past the surface edges. Only the ring at 0..3 lands
    // inside.
    const std::vector<std::string> edge = {"####", "#..#", "#..#", "####"};
    EXPECT_EQ(picture(surface), edge);

    Surface thin = whiteSurface(QSize(5, 3));
    // The outer ring (0, 0)..(4, 2) already covers the whole 5x3 surface.
    thin.frameRect(1, 1, 4, 2, 3);  // one row high: the inner ring is empty
    const std::vector<std::string> row = {"#####", "#####", "#####"};
    EXPECT_EQ(picture(thin), row);

    Surface empty = whiteSurface(QSize(3, 3));
    // A rectangle of zero width and height draws nothing.
    empty.frameRect(2, 2, 2, 2, 1);
    EXPECT_EQ(picture(empty), std::vector<std::string>(3, "..."));
}

}  // namespace
}  // namespace plendor
