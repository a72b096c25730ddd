// Surface: a retained RGB32 drawing target with raster-operation block copies and outlines.
#pragma once

#include <QImage>
#include <QRect>

namespace plendor {

// How a block copy combines source and destination pixels.
enum class RasterOp {
    Copy,  // SRCCOPY: the source replaces the destination
    And,   // SRCAND: source AND destination
    Or,    // SRCPAINT: source OR destination
};

// Bitmaps of other formats (8- or 24-bit list items) are converted once with this before they
// are copied often; copies from them still work, but convert the copied block each time.
QImage toSurfaceFormat(const QImage& image);

class Surface {
public:
    Surface() = default;
    explicit Surface(QSize size);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    QSize size() const { return image_.size(); }

    // New size; the content is kept at the top-left corner and new pixels are black.
    void resize(QSize size);

    // Copies the block srcRect of src to dst under op. Both rectangles are clipped to their
    // images, so any position, negative or outside, is safe.
    void copyFrom(const QImage& src, const QRect& srcRect, QPoint dst,
                  RasterOp op = RasterOp::Copy);
    // Copies a block of this surface's own image (overlapping blocks are handled).
    void copyWithin(const QRect& srcRect, QPoint dst);

    void fillRect(const QRect& rect, QRgb colour);

    // Tiles picture over rect, the first copy at origin, repeated right and down.
    void tile(const QImage& picture, const QRect& rect, QPoint origin);
    void tile(const QImage& picture) { tile(picture, image_.rect(), {0, 0}); }

    // Outline of (left, top)-(right, bottom), right and bottom exclusive, with a clear brush and
    // a solid pen of penWidth pixels centred on the outline: width 1 draws the border pixels
    // left..right-1 x top..bottom-1, width 3 adds one ring inside and one outside.
    void frameRect(int left, int top, int right, int bottom, int penWidth,
                   QRgb colour = 0xff000000);

private:
    QImage image_;
};

}  // namespace plendor
