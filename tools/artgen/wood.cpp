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
    return {QColor(98, 62, 38), QColor(50, 29, 17), QColor(70, 42, 25), 11, 1, 0xDA2C};
}

WoodStyle reddishWood() {
    return {QColor(178, 94, 60), QColor(124, 52, 32), QColor(146, 70, 44), 9, 0, 0x2ED5};
}

QImage woodTile(int width, int height, const WoodStyle& style) {
    const TileNoise figure(style.seed);
    const TileNoise wander(style.seed + 1);
    const TileNoise fibres(style.seed + 2);
    const TileNoise pores(style.seed + 3);
    const TileNoise tone(style.seed + 4);
    Rng rng(style.seed + 5);
    std::vector<Knot> knots;
    for (int k = 0; k < style.knots; ++k) {
        // Knots keep to the lower part of the tile, away from the tool bar's strip.
        knots.push_back({rng.next(), rng.range(0.45, 0.85), rng.range(2.5, 3.5), rng.range(11, 14),
                         rng.range(2.2, 2.8)});
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width;
            const double v = (y + 0.5) / height;
            // Growth rings: bands along the grain, bent by noise that changes slowly along
            // the board and faster across it. Whole ring counts and periodic noise keep the
            // pattern continuous across the tile's edges.
            double ring = v * style.rings + 1.4 * figure.fbm(u, v, 1, 3, 3) +
                          0.12 * wander.fbm(u, v, 3, 6, 2) + 1.5 * tone.fbm(0.5, v, 1, 2, 2);
            double knotCore = 0;
            for (const Knot& k : knots) {
                const double dx = wrapDelta(u, k.u, 1.0) * width / k.stretch;
                const double dy = wrapDelta(v, k.v, 1.0) * height;
                const double r = std::hypot(dx, dy);
                // A bump in the ring field: the rings close into ellipses around the knot.
                ring += 1.6 * std::exp(-(r * r) / (k.reach * k.reach));
                knotCore = std::max(knotCore, 1 - smooth(k.radius * 0.7, k.radius * 1.2, r));
            }
            const double f = ring - std::floor(ring);
            // Latewood darkens through the ring and ends in a crisp edge at the next one.
            const double late = std::pow(smooth(0.45, 0.96, f), 2.0) * (1 - smooth(0.97, 1.0, f));
            // Faint finer lines inside each ring, as in a real flat-sawn board.
            const double inner = ring * 4 + 0.3 * wander.fbm(u, v, 5, 9, 1);
            const double thin = 1 - smooth(0.0, 0.12, std::abs(inner - std::round(inner)));
            const double fibre = fibres.fbm(u, v, 6, 200, 2);
            const double pore = smooth(0.40, 0.75, pores.fbm(u, v, 40, 240, 1));
            const double variation = tone.fbm(u, v, 2, 2, 3);
            QColor c = QColor(mix(style.early, style.late, 0.8 * late + 0.1 * variation));
            c = QColor(mix(c, style.fibre, smooth(-0.1, 0.5, fibre) * 0.6 + 0.25 * thin));
            c = QColor(mix(c, style.late, pore * 0.45));
            c = QColor(mix(c, style.late.darker(160), knotCore * 0.9));
            image.setPixel(x, y, scaled(c.rgb(), 1.0 + 0.08 * variation + 0.07 * fibre));
        }
    }
    return image;
}

// Brightness of the rod at `across` pixels from its lit edge: a slightly darker edge line,
// a highlight one to three pixels in, then shade deepening over the next pixels and levelling
// out, so any crop from the top reads as a round rod.
double rodLight(int across) {
    const double edge = across == 0 ? -0.10 : 0.0;
    const double highlight = 0.16 * std::exp(-std::pow((across - 1.7) / 1.2, 2));
    const double shade = -0.21 * smooth(2.5, 7.5, across) - 0.07 * smooth(8, 30, across);
    return 1.0 + edge + highlight + shade;
}

QImage stick(int length, int thickness, bool vertical, uint32_t seed) {
    const TileNoise fibres(seed);
    const TileNoise lines(seed + 1);
    const TileNoise tone(seed + 2);
    const QColor body(232, 190, 124);
    const QColor grain(184, 128, 68);
    QImage image(vertical ? thickness : length, vertical ? length : thickness,
                 QImage::Format_RGB32);
    for (int across = 0; across < thickness; ++across) {
        const double light = rodLight(across);
        for (int along = 0; along < length; ++along) {
            const double u = along / double(length);
            const double w = across / double(thickness);
            // Fine fibres along the rod and a few thin grain lines drifting slowly across it.
            const double fine = fibres.fbm(u, w, 10, 25, 2);
            const double drift = 10 * w + 1.2 * lines.fbm(u, w, 2, 2, 2);
            const double line = 1 - smooth(0.0, 0.09, std::abs(drift - std::round(drift)));
            const double dark = 0.30 * smooth(0.05, 0.5, fine) + 0.45 * line;
            const QRgb c = mix(body, grain, dark + 0.15 * tone.fbm(u, w, 3, 1, 2));
            const QRgb lit = scaled(c, light);
            if (vertical) {
                image.setPixel(across, along, lit);
            } else {
                image.setPixel(along, across, lit);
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
