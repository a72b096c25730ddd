// BMP output for the generator: 24-bit and palette pictures, and a header check.
#include "tools/artgen/imagefile.h"

#include <QFile>
#include <QtEndian>
#include <stdexcept>

namespace plendor::artgen {

namespace {

void save(const QImage& image, const QString& path) {
    if (!image.save(path, "BMP")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace

void saveBmp24(const QImage& image, const QString& path) {
    save(image.convertToFormat(QImage::Format_RGB888), path);
}

void saveBmp8(const QImage& image, const QString& path) {
    if (image.format() != QImage::Format_Indexed8) {
        throw std::runtime_error("not an indexed picture: " + path.toStdString());
    }
    save(image, path);
}

BmpHeader readBmpHeader(const QString& path) {
    QFile file(path);
    BmpHeader header;
    if (!file.open(QIODevice::ReadOnly)) {
        return header;
    }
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
    const QImage rgb = face.convertToFormat(QImage::Format_RGB32);
    QImage grey(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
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
            grey.setPixel(x, y, 70 + luma * 130 / 255);
        }
    }
    return grey;
}

}  // namespace plendor::artgen
