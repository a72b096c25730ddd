// BMP output for the generator: 24-bit and palette pictures, and a header check.
#include "tools/artgen/imagefile.h"

#include <QFile>
#include <QtEndian>
#include <stdexcept>

#include "tools/artgen/littleendian.h"

namespace plendor::artgen {

namespace {

// Writes an uncompressed bottom-up BMP with a BITMAPINFOHEADER. Written by hand rather than
// by Qt's writer, whose row padding is not cleared, so that every run gives the same bytes.
void writeBmp(const QImage& image, int bits, const QString& path) {
    // Produces the whole file in memory first, so a failure leaves nothing half-written until the
    // single write at the end.
    const int w = image.width(), h = image.height();
    // Each row is padded to a multiple of 4 bytes: a 50-pixel face is 150 bytes at 24 bits, padded
    // to 152, and 50 bytes at 8 bits, padded to 52.
    const int stride = (w * bits / 8 + 3) / 4 * 4;
    const int paletteSize = bits == 8 ? 256 * 4 : 0;
    // Pixel data starts after the 14-byte file header, the 40-byte info header and, for 8 bits, a
    // 256-entry palette of 4 bytes each: 1078 for 8 bits, 54 for 24.
    const int offset = 14 + 40 + paletteSize;
    QByteArray out("BM");
    put32(out, quint32(offset + stride * h));
    put32(out, 0);
    put32(out, quint32(offset));
    put32(out, 40);
    put32(out, quint32(w));
    // A positive height declares the rows bottom-up, which is why the row loop below runs from the
    // last row to the first.
    put32(out, quint32(h));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0);  // no compression
    put32(out, quint32(stride * h));
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, bits == 8 ? 256 : 0);
    put32(out, 0);
    if (bits == 8) {
        const QList<QRgb> table = image.colorTable();
        for (int i = 0; i < 256; ++i) {
            // Palette entries past the picture's own table are written as black; each entry is
            // stored blue, green, red, then a zero byte.
            const QRgb c = i < table.size() ? table[i] : 0;
            out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        // A zero-filled row keeps the padding bytes the same on every run.
        QByteArray row(stride, '\0');
        for (int x = 0; x < w; ++x) {
            if (bits == 8) {
                // This path is reached only through saveBmp8, which has already required an
                // indexed picture.
                row[x] = char(image.pixelIndex(x, y));
            } else {
                const QRgb c = image.pixel(x, y);
                row[3 * x] = char(qBlue(c));
                row[3 * x + 1] = char(qGreen(c));
                row[3 * x + 2] = char(qRed(c));
            }
        }
        out.append(row);
    }
    QFile file(path);
    // An open failure or a short write throws, which stops the whole run.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace

void saveBmp24(const QImage& image, const QString& path) {
    writeBmp(image, 24, path);
}

void saveBmp8(const QImage& image, const QString& path) {
    // The 8-bit writer reads palette indices and the colour table, which only an indexed picture
    // has.
    if (image.format() != QImage::Format_Indexed8) {
        throw std::runtime_error("not an indexed picture: " + path.toStdString());
    }
    writeBmp(image, 8, path);
}

BmpHeader readBmpHeader(const QString& path) {
    QFile file(path);
    BmpHeader header;
    if (!file.open(QIODevice::ReadOnly)) {
        return header;
    }
    // Thirty bytes reach the bits-per-pixel field at offset 28; a short or non-BM file returns the
    // header with valid still false.
    const QByteArray bytes = file.read(30);
    if (bytes.size() < 30 || !bytes.startsWith("BM")) {
        return header;
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    header.width = qFromLittleEndian<qint32>(data + 18);
    header.height = qFromLittleEndian<qint32>(data + 22);
    header.bitsPerPixel = qFromLittleEndian<quint16>(data + 28);
    header.valid = true;
    return header;
}

QImage greyIndexed(const QImage& face) {
    // Converting to RGB32 makes every pixel opaque, so the exact comparison with opaque white
    // works whatever the input format.
    const QImage rgb = face.convertToFormat(QImage::Format_RGB32);
    QImage grey(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    // Index i is grey i for 0 to 254, and index 255 is white; the ramp below never goes past 200,
    // so only true white gets index 255.
    for (int i = 0; i < 255; ++i) {
        palette.append(qRgb(i, i, i));
    }
    palette.append(qRgb(255, 255, 255));
    grey.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            if (c == qRgb(255, 255, 255)) {
                grey.setPixel(x, y, 255);
                continue;
            }
            // Luminance squeezed into 70..200: flat and dim, but the outline still reads.
            const int luma = (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
            // Luma 0 maps to 70 and 255 maps to 200; for example, luma 128 gives 70 + 16640/255 =
            // 70 + 65 = 135.
            grey.setPixel(x, y, 70 + luma * 130 / 255);
        }
    }
    return grey;
}

}  // namespace plendor::artgen
