// Score digits: glyph shapes from a bold sans font, a dark rim and a warm yellow gradient.
#include "tools/artgen/digits.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace plendor::artgen {

namespace {

constexpr int kCells = 11;
constexpr int kPitch = 20;
constexpr int kGlyphW = 19;
constexpr int kGlyphH = 27;
constexpr int kSuper = 8;  // supersampling factor for the coverage

// The outline of cell g (0 minus, 1..10 digits), scaled into the glyph box less a margin
// for the dark rim.
QPainterPath glyphPath(int g) {
    QPainterPath path;
    if (g == 0) {
        path.addRoundedRect(QRectF(3, 11.5, 13, 4.5), 1.5, 1.5);
        return path;
    }
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath text;
    text.addText(0, 0, font, QString(QChar('0' + g - 1)));
    // All digits share one scale, taken from the "0", so they stand equally tall.
    QPainterPath zero;
    zero.addText(0, 0, font, QStringLiteral("0"));
    const QRectF ref = zero.boundingRect();
    const double scale = std::min((kGlyphW - 2.6) / ref.width(), (kGlyphH - 2.4) / ref.height());
    const QRectF box = text.boundingRect();
    QTransform t;
    t.translate(kGlyphW / 2.0, kGlyphH / 2.0);
    t.scale(scale, scale);
    t.translate(-box.center().x(), -ref.center().y());
    return t.map(text);
}

// Coverage (0..1) of a path over the glyph box, or of the path widened by `rim` pixels.
QImage coverage(const QPainterPath& path, double rim) {
    QImage big(kGlyphW * kSuper, kGlyphH * kSuper, QImage::Format_Grayscale8);
    big.fill(0);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSuper, kSuper);
    p.fillPath(path, Qt::white);
    if (rim > 0) {
        p.setPen(QPen(Qt::white, rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.end();
    return big.scaled(kGlyphW, kGlyphH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Warm yellow, lighter at the top, deeper at the bottom, around RGB(254,201,18).
QRgb glyphColour(int y, double inside) {
    const double t = y / double(kGlyphH - 1);
    const double r = 254;
    const double g = 228 - 52 * t;
    const double b = 70 - 62 * std::min(1.0, t * 1.6);
    const double rimR = 70, rimG = 38, rimB = 4;
    auto ch = [inside](double c, double rim) {
        return std::clamp(int(std::lround(rim + (c - rim) * inside)), 1, 254);
    };
    return qRgb(ch(r, rimR), ch(g, rimG), ch(b, rimB));
}

}  // namespace

QImage digitStrip() {
    QImage strip(kCells * kPitch, 2 * kGlyphH, QImage::Format_RGB32);
    strip.fill(Qt::black);
    for (int y = kGlyphH; y < 2 * kGlyphH; ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            strip.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    for (int g = 0; g < kCells; ++g) {
        const QPainterPath path = glyphPath(g);
        const QImage fill = coverage(path, 0);
        const QImage outer = coverage(path, 1.1);
        for (int y = 0; y < kGlyphH; ++y) {
            for (int x = 0; x < kGlyphW; ++x) {
                // The mask is the widened glyph thresholded hard; inside it the colour runs
                // from the dark rim to the full yellow by the glyph's own coverage.
                if (qGray(outer.pixel(x, y)) < 110) {
                    continue;
                }
                const double inside = std::pow(qGray(fill.pixel(x, y)) / 255.0, 0.8);
                strip.setPixel(g * kPitch + x, y, glyphColour(y, inside));
                strip.setPixel(g * kPitch + x, kGlyphH + y, qRgb(0, 0, 0));
            }
        }
    }
    return strip;
}

int digitStripLeaks(const QImage& strip) {
    int leaks = 0;
    for (int y = 0; y < kGlyphH; ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb glyph = strip.pixel(x, y) & 0xFFFFFF;
            const QRgb mask = strip.pixel(x, y + kGlyphH) & 0xFFFFFF;
            const bool maskOk = mask == 0 || mask == 0xFFFFFF;
            if (!maskOk || (mask == 0xFFFFFF && glyph != 0)) {
                ++leaks;
            }
        }
    }
    return leaks;
}

}  // namespace plendor::artgen
