// Surface: a retained RGB32 drawing target with raster-operation block copies and outlines.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace plendor {

namespace {

// Every written pixel gets this alpha byte, so the image stays opaque even after And, Or or a copy
// from ARGB32 with a transparent alpha.
constexpr QRgb kOpaque = 0xff000000u;

// Formats whose pixels are 32-bit words with the colour in the low 24 bits, usable as they are.
bool isDirect(const QImage& image) {
    // Premultiplied and other formats are absent here, so copyFrom converts their blocks first.
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

// Clips the block srcRect -> dst to both images; false when nothing is left.
bool clipBlock(QSize srcSize, QSize dstSize, QRect& srcRect, QPoint& dst) {
    // 64-bit so that huge coordinates cannot overflow while clipping.
    long long sx = srcRect.x(), sy = srcRect.y(), dx = dst.x(), dy = dst.y();
    long long w = srcRect.width(), h = srcRect.height();
    // Example: s = -3, d = 10, len = 8 gives s = 0, d = 13, len = 5; with dMax = 16 the length
    // then becomes min(5, sMax - 0, 3) = 3.
    auto clipAxis = [](long long& s, long long& d, long long& len, long long sMax, long long dMax) {
        if (s < 0) {
            d -= s, len += s, s = 0;
        }
        if (d < 0) {
            s -= d, len += d, d = 0;
        }
        len = std::min({len, sMax - s, dMax - d});
        return len > 0;
    };
    if (!clipAxis(sx, dx, w, srcSize.width(), dstSize.width()) ||
        !clipAxis(sy, dy, h, srcSize.height(), dstSize.height())) {
        return false;
    }
    // After clipping, every value lies inside an image, so the conversion back to int cannot lose
    // anything.
    srcRect = QRect(int(sx), int(sy), int(w), int(h));
    dst = QPoint(int(dx), int(dy));
    return true;
}

// The caller has clipped s and d, and both images hold 32-bit pixels; combine receives
// (destination, source).
template <typename Combine>
void blit(const QImage& src, const QRect& s, QImage& dstImage, QPoint d, Combine combine) {
    for (int y = 0; y < s.height(); ++y) {
        auto from = reinterpret_cast<const QRgb*>(src.constScanLine(s.y() + y)) + s.x();
        auto to = reinterpret_cast<QRgb*>(dstImage.scanLine(d.y() + y)) + d.x();
        for (int x = 0; x < s.width(); ++x) {
            to[x] = combine(to[x], from[x]) | kOpaque;
        }
    }
}

}  // namespace

QImage toSurfaceFormat(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

Surface::Surface(QSize size) : image_(size, QImage::Format_RGB32) {
    image_.fill(kOpaque);
}

void Surface::resize(QSize size) {
    if (size == image_.size()) {
        return;
    }
    // The old pixels survive in old after image_ is replaced, and copyFrom clips them to the new
    // size when it shrinks.
    QImage old = image_;
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(kOpaque);
    copyFrom(old, old.rect(), {0, 0});
}

void Surface::copyFrom(const QImage& src, const QRect& srcRect, QPoint dst, RasterOp op) {
    QRect s = srcRect;
    if (src.isNull() || image_.isNull() || !clipBlock(src.size(), image_.size(), s, dst)) {
        return;
    }
    // A shared cacheKey means src is this very image, so rows could be overwritten before they are
    // read when blocks overlap; the copied block is RGB32 and distinct, so the recursion goes only
    // one level deep.
    if (src.cacheKey() == image_.cacheKey() || !isDirect(src)) {
        // Our own pixels or another format: take the block out first, converted.
        const QImage block = src.copy(s).convertToFormat(QImage::Format_RGB32);
        copyFrom(block, block.rect(), dst, op);
        return;
    }
    switch (op) {
        case RasterOp::Copy:
            // Only RGB32 rows are copied raw; ARGB32 goes through blit so its alpha is forced
            // opaque.
            if (src.format() == QImage::Format_RGB32) {
                for (int y = 0; y < s.height(); ++y) {
                    std::memcpy(reinterpret_cast<QRgb*>(image_.scanLine(dst.y() + y)) + dst.x(),
                                reinterpret_cast<const QRgb*>(src.constScanLine(s.y() + y)) + s.x(),
                                size_t(s.width()) * sizeof(QRgb));
                }
            } else {
                blit(src, s, image_, dst, [](QRgb, QRgb from) { return from; });
            }
            break;
        case RasterOp::And:
            blit(src, s, image_, dst, [](QRgb to, QRgb from) { return to & from; });
            break;
        case RasterOp::Or:
            blit(src, s, image_, dst, [](QRgb to, QRgb from) { return to | from; });
            break;
    }
}

void Surface::copyWithin(const QRect& srcRect, QPoint dst) {
    copyFrom(image_, srcRect, dst);
}

void Surface::fillRect(const QRect& rect, QRgb colour) {
    // When nothing overlaps, bottom lies above top and no row is filled.
    const QRect r = rect.intersected(image_.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto row = reinterpret_cast<QRgb*>(image_.scanLine(y)) + r.x();
        std::fill_n(row, r.width(), colour | kOpaque);
    }
}

void Surface::tile(const QImage& picture, const QRect& rect, QPoint origin) {
    const QRect area = rect.intersected(image_.rect());
    if (picture.isNull() || area.isEmpty()) {
        return;
    }
    const QImage direct = isDirect(picture) ? picture : toSurfaceFormat(picture);
    const int tw = direct.width(), th = direct.height();
    // First tile column and row that reach into the area, counted from origin.
    auto firstTile = [](int from, int start, int size) {
        // This is floor division. For from = 5, start = 12, size = 10, the steps are 0 - 1 = -1,
        // so the first tile starts at 2 and covers 2..11, which includes 5.
        const int steps = (from - start) / size - (from < start && (from - start) % size ? 1 : 0);
        return start + steps * size;
    };
    for (int y = firstTile(area.top(), origin.y(), th); y <= area.bottom(); y += th) {
        for (int x = firstTile(area.left(), origin.x(), tw); x <= area.right(); x += tw) {
            // Moved by (-x, -y), the piece becomes the part of the picture to copy.
            const QRect piece = QRect(x, y, tw, th).intersected(area);
            copyFrom(direct, piece.translated(-x, -y), piece.topLeft());
        }
    }
}

void Surface::frameRect(int left, int top, int right, int bottom, int penWidth, QRgb colour) {
    const int width = std::max(1, penWidth);
    // Each k draws one ring, negative k inside and positive k outside. Width 3 gives k = -1..1,
    // while width 2 gives k = 0..1, so the extra ring goes outside.
    for (int k = -((width - 1) / 2); k <= width / 2; ++k) {
        const int l = left - k, t = top - k, r = right + k, b = bottom + k;
        // A ring that shrinks to nothing is skipped.
        if (r <= l || b <= t) {
            continue;
        }
        // Four one-pixel edges; the corners are filled twice with the same colour.
        fillRect(QRect(l, t, r - l, 1), colour);
        fillRect(QRect(l, b - 1, r - l, 1), colour);
        fillRect(QRect(l, t, 1, b - t), colour);
        fillRect(QRect(r - 1, t, 1, b - t), colour);
    }
}

}  // namespace plendor
