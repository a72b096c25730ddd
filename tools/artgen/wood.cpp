// Wood tiles with growth rings, fibres and knots, and the light sticks.
#include "tools/artgen/wood.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/noise.h"

namespace plendor::artgen {

namespace {

double smooth(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QRgb mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(a.red() + (b.red() - a.red()) * t + 0.5),
                int(a.green() + (b.green() - a.green()) * t + 0.5),
                int(a.blue() + (b.blue() - a.blue()) * t + 0.5));
}

QRgb scaled(QRgb c, double f) {
    auto ch = [f](int v) { return std::clamp(int(v * f + 0.5), 0, 254); };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

struct Knot {
    double u, v;     // centre in tile units
    double radius;   // of the dark core, in pixels
    double reach;    // how far the rings bend around it, in pixels
    double stretch;  // knots are drawn out along the grain
};

}  // namespace

WoodStyle darkWood() {
    return {QColor(92, 56, 32), QColor(44, 24, 13), QColor(58, 33, 18), 9, 2, 0xDA2C};
}

WoodStyle reddishWood() {
    return {QColor(168, 84, 52), QColor(112, 44, 26), QColor(128, 58, 36), 7, 2, 0x2ED5};
}

QImage woodTile(int width, int height, const WoodStyle& style) {
    const TileNoise warp(style.seed);
    const TileNoise wander(style.seed + 1);
    const TileNoise fibres(style.seed + 2);
    const TileNoise tone(style.seed + 3);
    Rng rng(style.seed + 4);
    std::vector<Knot> knots;
    for (int k = 0; k < style.knots; ++k) {
        knots.push_back(
            {rng.next(), rng.next(), rng.range(3.5, 6.0), rng.range(16, 24), rng.range(1.6, 2.4)});
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width;
            const double v = (y + 0.5) / height;
            // Growth rings: horizontal bands bent by slow noise; whole ring counts per tile
            // and periodic noise keep the pattern continuous across the tile's edges.
            double ring =
                v * style.rings + 0.9 * warp.fbm(u, v, 2, 2, 3) + 0.25 * wander.fbm(u, v, 4, 3, 2);
            double knotDark = 0;
            for (const Knot& k : knots) {
                const double dx = wrapDelta(u, k.u, 1.0) * width / k.stretch;
                const double dy = wrapDelta(v, k.v, 1.0) * height;
                const double r = std::hypot(dx, dy);
                const double bend = std::exp(-(r * r) / (k.reach * k.reach));
                // Rings flow around the knot; close to it they close into little circles.
                ring += bend * (dy >= 0 ? 1.0 : -1.0) * 0.6 * (1 - std::exp(-std::abs(dy) / 3));
                ring += bend * r / k.reach * 1.2;
                knotDark = std::max(knotDark, 1 - smooth(k.radius * 0.6, k.radius * 1.3, r));
            }
            const double f = ring - std::floor(ring);
            // Latewood: darkening slowly through the ring, then a sharp edge to the next one.
            const double late = smooth(0.55, 0.93, f) * (1 - smooth(0.95, 1.0, f));
            const double streak = fibres.fbm(u, v, 3, 90, 2);
            const double variation = tone.fbm(u, v, 2, 2, 3);
            QRgb c = mix(style.early, style.late, late * 0.85 + 0.08 * variation);
            c = qRgb(qRed(c), qGreen(c), qBlue(c));
            const double fibre = smooth(0.05, 0.45, streak) * 0.45;
            c = mix(QColor(c), style.fibre, fibre);
            c = mix(QColor(c), style.late.darker(140), knotDark * 0.9);
            image.setPixel(x, y, scaled(c, 1.0 + 0.10 * variation + 0.03 * streak));
        }
    }
    return image;
}

QImage stick(int length, int thickness, bool vertical, uint32_t seed) {
    const TileNoise grain(seed);
    const TileNoise tone(seed + 1);
    const QColor body(224, 182, 118);
    const QColor streakColour(176, 124, 66);
    QImage image(vertical ? thickness : length, vertical ? length : thickness,
                 QImage::Format_RGB32);
    for (int across = 0; across < thickness; ++across) {
        // Light profile from the lit edge inwards.
        const double edge = across == 0 ? -0.07 : 0.0;
        const double highlight = 0.13 * std::exp(-std::pow((across - 1.6) / 1.3, 2));
        const double depth = -0.24 * (1 - std::exp(-across / 9.0));
        const double light = 1.0 + edge + highlight + depth;
        for (int along = 0; along < length; ++along) {
            const double u = along / double(length);
            const double w = across / double(thickness);
            // Fine streaks along the rod, some darker lines that drift slowly across it.
            const double fine = grain.fbm(u, w, 6, 12, 3);
            const double lines = std::abs(tone.fbm(u, w, 3, 4, 2) * 6.0 -
                                          std::floor(tone.fbm(u, w, 3, 4, 2) * 6.0) - 0.5);
            const double dark = 0.35 * smooth(0.1, 0.5, fine) + 0.3 * smooth(0.38, 0.5, lines);
            const QRgb c = scaled(mix(body, streakColour, dark), light);
            if (vertical) {
                image.setPixel(across, along, c);
            } else {
                image.setPixel(along, across, c);
            }
        }
    }
    return image;
}

QColor averageColour(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    }
    const double n = double(rgb.width()) * rgb.height();
    return QColor(int(r / n), int(g / n), int(b / n));
}

}  // namespace plendor::artgen
