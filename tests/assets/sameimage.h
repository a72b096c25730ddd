// Test helper: whether two images are the same to the byte, format, palette and resolution
// included.
#pragma once

#include <QImage>
#include <cstring>

namespace plendor::test {

// Two null images are the same. Pixels are compared as stored, the spare byte of Format_RGB32
// included; the padding at the end of a row is not part of the picture.
inline bool SameImage(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull()) {
        return a.isNull() == b.isNull();
    }
    if (a.format() != b.format() || a.size() != b.size() || a.colorTable() != b.colorTable() ||
        a.dotsPerMeterX() != b.dotsPerMeterX() || a.dotsPerMeterY() != b.dotsPerMeterY()) {
        return false;
    }
    const std::size_t rowBytes = (static_cast<std::size_t>(a.width()) * a.depth() + 7) / 8;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace plendor::test
