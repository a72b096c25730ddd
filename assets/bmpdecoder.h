// Decoding BMP files into the images Qt's own BMP reader gives, the built-in pictures' kinds
// directly.
#pragma once

#include <QImage>
#include <cstdint>
#include <span>

namespace plendor {

// The image of an uncompressed 24-bit or 8-bit palettised BMP with a Windows 3.x header, bottom-up
// or top-down, decoded here: exactly the image Qt's reader gives for it. A null image for a file of
// any other kind, for one whose sizes, palette, offset or pixel rows do not fit inside the file,
// and for a picture too large to decode here.
QImage DecodePlainBmp(std::span<const std::uint8_t> file);

// Qt's own BMP reader, without asking every image-format plugin first.
QImage ReadBmpWithQt(std::span<const std::uint8_t> file);

// A BMP file: the plain kinds decoded here, anything else, damaged files included, by Qt's reader.
QImage DecodeBmp(std::span<const std::uint8_t> file);

}  // namespace plendor
