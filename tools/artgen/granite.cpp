// Granite: mineral grains from a wrapped cell pattern over a cloudy ground.
#include "tools/artgen/granite.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/noise.h"

namespace plendor::artgen {

namespace {

struct Mineral {
    double share;  // part of the grains that are of this mineral
    QColor colour;
};

// The grain colour of cell (cx, cy): a mineral picked by the cell's hash, its shade varied.
QColor grainColour(const Mineral* minerals, int count, uint32_t h) {
    double pick = unit(h);
    for (int i = 0; i < count; ++i) {
        if (pick < minerals[i].share || i == count - 1) {
            const double shade = 0.88 + 0.24 * unit(hash3(h, 5, 9));
            const QColor c = minerals[i].colour;
            return QColor(std::min(254, int(c.red() * shade)),
                          std::min(254, int(c.green() * shade)),
                          std::min(254, int(c.blue() * shade)));
        }
        pick -= minerals[i].share;
    }
    return minerals[0].colour;
}

}  // namespace

QImage graniteTile(int width, int height, bool dark) {
    static const Mineral lightStone[] = {{0.56, QColor(176, 172, 168)},
                                         {0.20, QColor(196, 176, 166)},
                                         {0.14, QColor(206, 204, 200)},
                                         {0.10, QColor(84, 82, 84)}};
    static const Mineral darkStone[] = {{0.55, QColor(58, 58, 64)},
                                        {0.22, QColor(36, 35, 40)},
                                        {0.13, QColor(86, 84, 92)},
                                        {0.10, QColor(128, 122, 126)}};
    const Mineral* minerals = dark ? darkStone : lightStone;
    const uint32_t seed = dark ? 0x6A11u : 0x11A6u;
    const TileNoise cloud(seed);
    const TileNoise fine(seed + 1);
    // Grains about 3 to 4 pixels across; the cell grid divides the tile exactly.
    const int cellsX = width / 4;
    const int cellsY = height / 4;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width;
            const double v = (y + 0.5) / height;
            // A periodic warp of the lookup makes the grains irregular in size and shape.
            const double gx = u * cellsX + 0.6 * cloud.fbm(u, v, 10, 8, 2);
            const double gy = v * cellsY + 0.6 * fine.fbm(u, v, 10, 8, 2);
            const int cx = int(std::floor(gx));
            const int cy = int(std::floor(gy));
            double best = 1e9;
            double second = 1e9;
            uint32_t bestHash = 0;
            for (int oy = -1; oy <= 1; ++oy) {
                for (int ox = -1; ox <= 1; ++ox) {
                    const int nx = ((cx + ox) % cellsX + cellsX) % cellsX;
                    const int ny = ((cy + oy) % cellsY + cellsY) % cellsY;
                    const uint32_t h = hash3(uint32_t(nx), uint32_t(ny), seed);
                    const double px = cx + ox + unit(h);
                    const double py = cy + oy + unit(hash3(h, 1, 2));
                    const double d = std::hypot(gx - px, gy - py);
                    if (d < best) {
                        second = best;
                        best = d;
                        bestHash = h;
                    } else if (d < second) {
                        second = d;
                    }
                }
            }
            const QColor grain = grainColour(minerals, 4, bestHash);
            const double clouds = cloud.fbm(u, v, 3, 2, 4);
            const double speck = fine.fbm(u, v, 40, 30, 1);  // fine sparkle within the grains
            // Grain borders are a touch darker, which gives the crystals their edges.
            const double border = std::clamp((second - best) * 3.0, 0.0, 1.0);
            const double light = (0.9 + 0.1 * border) * (1.0 + 0.09 * clouds + 0.05 * speck);
            image.setPixel(x, y,
                           qRgb(std::clamp(int(grain.red() * light), 0, 254),
                                std::clamp(int(grain.green() * light), 0, 254),
                                std::clamp(int(grain.blue() * light), 0, 254)));
        }
    }
    return image;
}

}  // namespace plendor::artgen
