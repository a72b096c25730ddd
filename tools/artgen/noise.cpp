// Periodic gradient noise and small random helpers for the texture generators.
#include "tools/artgen/noise.h"

#include <cmath>

namespace plendor::artgen {

// Each input is multiplied by its own odd constant before the XOR, so swapping arguments changes
// the result. The shift and multiply rounds then spread the high bits into the low 24 bits that
// unit() reads. The same inputs always give the same hash.
uint32_t hash3(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x8DA6B343u ^ b * 0xD8163841u ^ c * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

namespace {

// C++ % keeps the dividend's sign, so a negative remainder is shifted up. For example, wrap(-1, 4)
// gives -1 % 4 = -1, then 3. The period must be positive.
int wrap(int i, int period) {
    const int r = i % period;
    return r < 0 ? r + period : r;
}

// 6t^5 - 15t^4 + 10t^3 runs from 0 at t=0 to 1 at t=1 with flat slope and curvature at both ends,
// so neighbouring cells join smoothly; t=0.5 gives 0.5.
double fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

double TileNoise::at(double x, double y, int periodX, int periodY) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double dx = x - fx;
    const double dy = y - fy;
    // Corner coordinates are wrapped before hashing, so corner periodX gets the same gradient as
    // corner 0; this is what makes the noise tile. The gradient is a random angle, dotted with the
    // offset from that corner.
    auto corner = [&](int cx, int cy, double ox, double oy) {
        const uint32_t h =
            hash3(uint32_t(wrap(ix + cx, periodX)), uint32_t(wrap(iy + cy, periodY)), seed_);
        const double angle = unit(h) * 6.283185307179586;
        return std::cos(angle) * ox + std::sin(angle) * oy;
    };
    const double n00 = corner(0, 0, dx, dy);
    const double n10 = corner(1, 0, dx - 1, dy);
    const double n01 = corner(0, 1, dx, dy - 1);
    const double n11 = corner(1, 1, dx - 1, dy - 1);
    const double sx = fade(dx);
    const double sy = fade(dy);
    const double top = n00 + (n10 - n00) * sx;
    const double bottom = n01 + (n11 - n01) * sx;
    return (top + (bottom - top) * sy) * 1.41;
}

double TileNoise::fbm(double u, double v, int cellsX, int cellsY, int octaves, double gain) const {
    double sum = 0;
    double amplitude = 1;
    double norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // The cell count doubles each octave; cellsX 3 at octave 2 gives 12. Scaling u by the same
        // count keeps 0..1 spanning exactly one period.
        const int px = cellsX << o;
        const int py = cellsY << o;
        // Each octave gets its own lattice so the octaves do not echo one another.
        const TileNoise octave(hash3(seed_, uint32_t(o), 0x51A7u));
        sum += amplitude * octave.at(u * px, v * py, px, py);
        norm += amplitude;
        amplitude *= gain;
    }
    // Dividing by the summed amplitudes keeps the range; with gain 0.5 and 3 octaves, norm is 1 +
    // 0.5 + 0.25 = 1.75.
    return sum / norm;
}

// fmod keeps the sign of a - b, then one period is added or taken away to land in
// -period/2..period/2. For example, a=0.9, b=0.1, period 1 gives 0.8, then -0.2.
double wrapDelta(double a, double b, double period) {
    double d = std::fmod(a - b, period);
    if (d > period / 2) {
        d -= period;
    } else if (d < -period / 2) {
        d += period;
    }
    return d;
}

}  // namespace plendor::artgen
