// Periodic gradient noise: textures built from it tile without seams.
#pragma once

#include <cstdint>

namespace plendor::artgen {

// Gradient noise whose lattice wraps after periodX x periodY cells, so that a texture sampled
// over one whole period joins its own opposite edge exactly.
class TileNoise {
public:
    explicit TileNoise(uint32_t seed) : seed_(seed) {}

    // One octave at lattice coordinates (x, y); about -1..1.
    double at(double x, double y, int periodX, int periodY) const;

    // Fractal sum over `octaves` octaves for u, v in tile units (0..1 spans the tile once);
    // the first octave has cellsX x cellsY cells. Normalised to about -1..1.
    double fbm(double u, double v, int cellsX, int cellsY, int octaves, double gain = 0.5) const;

private:
    uint32_t seed_;
};

// A stable hash of three integers, for placing random features reproducibly.
uint32_t hash3(uint32_t a, uint32_t b, uint32_t c);

// Uniform 0..1 from a hash value.
inline double unit(uint32_t h) {
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Deterministic pseudo-random numbers for feature placement.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double next() {
        state_ = hash3(state_, 0x9E3779B9u, 17);
        return unit(state_);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t state_;
};

// Shortest signed difference a - b on a circle of length period (distance on a torus).
double wrapDelta(double a, double b, double period);

}  // namespace plendor::artgen
