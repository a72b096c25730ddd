// Writing the pictures as BMP files and reading back what a written file declares.
#pragma once

#include <QImage>
#include <QString>

namespace plendor::artgen {

// Saves a 24-bit BMP.
void saveBmp24(const QImage& image, const QString& path);

// Saves an 8-bit BMP with a palette (the picture must be Format_Indexed8).
void saveBmp8(const QImage& image, const QString& path);

// What a BMP file's header says.
struct BmpHeader {
    bool valid = false;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

BmpHeader readBmpHeader(const QString& path);

// A greyscale 8-bit copy with a palette: greys are compressed to a low-contrast range so the
// face looks disabled, and white (the transparent colour) stays exactly white.
QImage greyIndexed(const QImage& face);

}  // namespace plendor::artgen
