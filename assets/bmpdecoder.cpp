// Decodes uncompressed 24-bit and 8-bit BMP files straight into QImage, and others through Qt.
#include "assets/bmpdecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QList>
#include <bit>
#include <cstring>
#include <optional>

namespace plendor {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kWindowsHeaderSize = 40;
constexpr std::size_t kPaletteAt = kFileHeaderSize + kWindowsHeaderSize;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kMaxColours = 256;
// Larger pictures are left to Qt's reader, which has its own limit on the memory an image takes.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 24;

std::uint32_t u16At(std::span<const std::uint8_t> file, std::size_t at) {
    return file[at] | file[at + 1] << 8;
}
std::uint32_t u32At(std::span<const std::uint8_t> file, std::size_t at) {
    return u16At(file, at) | u16At(file, at + 2) << 16;
}
std::int32_t i32At(std::span<const std::uint8_t> file, std::size_t at) {
    return static_cast<std::int32_t>(u32At(file, at));
}

// Where the parts of a plain BMP lie and what its header says about the picture.
struct PlainLayout {
    int width;
    int height;
    bool topDown;
    int bits;     // 24 or 8
    int colours;  // palette entries, 0 for 24 bits
    std::size_t rowsAt;
    std::size_t stride;  // bytes per stored row, padded to four
};

// The headers of a plain BMP, or nothing for any other kind of file. Everything is checked in
// 64-bit arithmetic against the file's size before a byte past the headers is read.
std::optional<PlainLayout> plainLayout(std::span<const std::uint8_t> file) {
    if (file.size() < kPaletteAt || file[0] != 'B' || file[1] != 'M' ||
        u32At(file, 14) != kWindowsHeaderSize || u16At(file, 26) != 1 ||
        u32At(file, 30) != kUncompressed) {
        return std::nullopt;
    }
    const int bits = static_cast<int>(u16At(file, 28));
    const std::int64_t width = i32At(file, 18);
    const std::int64_t signedHeight = i32At(file, 22);
    const std::int64_t height = signedHeight < 0 ? -signedHeight : signedHeight;
    if ((bits != 24 && bits != 8) || width <= 0 || height == 0 ||
        static_cast<std::uint64_t>(width * height) > kMaxPixels) {
        return std::nullopt;
    }
    const std::uint32_t used = u32At(file, 46);
    const std::uint32_t colours = bits == 24 ? 0 : used == 0 ? kMaxColours : used;
    const std::uint64_t rowsAt = u32At(file, 10);
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    if (colours > kMaxColours || rowsAt < kPaletteAt + 4 * colours || rowsAt > file.size() ||
        (file.size() - rowsAt) / stride < static_cast<std::uint64_t>(height)) {
        return std::nullopt;
    }
    return PlainLayout{static_cast<int>(width),
                       static_cast<int>(height),
                       signedHeight < 0,
                       bits,
                       static_cast<int>(colours),
                       rowsAt,
                       stride};
}

// The palette's entries are stored blue, green, red and one spare byte.
QList<QRgb> palette(std::span<const std::uint8_t> file, int colours) {
    QList<QRgb> table(colours);
    for (int k = 0; k < colours; ++k) {
        const std::uint8_t* entry = &file[kPaletteAt + 4 * k];
        table[k] = qRgb(entry[2], entry[1], entry[0]);
    }
    return table;
}

// Pixels of 24 bits are stored blue, green, red. On a little-endian machine a word read there is
// the pixel in Format_RGB32 with the next pixel's blue on top, which is set opaque instead; the
// last pixel of a row is read byte by byte, as its word could reach past the file.
void copyRgbRow(const std::uint8_t* from, int width, uchar* to) {
    QRgb* pixel = reinterpret_cast<QRgb*>(to);
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 1 < width; ++x, from += 3) {
            std::uint32_t word;
            std::memcpy(&word, from, sizeof word);
            pixel[x] = word | 0xFF000000u;
        }
    }
    for (; x < width; ++x, from += 3) {
        pixel[x] = qRgb(from[2], from[1], from[0]);
    }
}

}  // namespace

QImage DecodePlainBmp(std::span<const std::uint8_t> file) {
    const std::optional<PlainLayout> bmp = plainLayout(file);
    if (!bmp) {
        return {};
    }
    QImage image(bmp->width, bmp->height,
                 bmp->bits == 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (image.isNull()) {
        return {};
    }
    if (bmp->colours != 0) {
        image.setColorTable(palette(file, bmp->colours));
    }
    image.setDotsPerMeterX(i32At(file, 38));
    image.setDotsPerMeterY(i32At(file, 42));
    // Rows are stored from the bottom up unless the height is negative.
    for (int row = 0; row < bmp->height; ++row) {
        const std::uint8_t* from = &file[bmp->rowsAt + row * bmp->stride];
        uchar* to = image.scanLine(bmp->topDown ? row : bmp->height - 1 - row);
        if (bmp->bits == 24) {
            copyRgbRow(from, bmp->width, to);
        } else {
            std::memcpy(to, from, static_cast<std::size_t>(bmp->width));
        }
    }
    return image;
}

// Automatic format detection stays off: with it, Qt loads every image-format plugin to ask whether
// it reads BMP, before its own reader.
QImage ReadBmpWithQt(std::span<const std::uint8_t> file) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                           static_cast<qsizetype>(file.size())));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage DecodeBmp(std::span<const std::uint8_t> file) {
    QImage image = DecodePlainBmp(file);
    return image.isNull() ? ReadBmpWithQt(file) : image;
}

}  // namespace plendor
