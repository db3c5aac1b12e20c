/*
 * Makes repeatable pseudo-random values on a wrapping grid, with no stored table. cell() hashes a
 * lattice corner with the seed, value() blends the four corners around a point, and fractal() sums
 * value() layers of rising fineness.
 */
#include "content/Art/TileNoise.h"

#include <cmath>

namespace content::art {
namespace {

std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Handles negative indices too: wrap(-1, 4) is 3, where plain % gives -1.
int wrap(int i, int n) { return ((i % n) + n) % n; }

}  // namespace

float TileNoise::cell(int x, int y, int salt) const {
    const std::uint32_t h = mix(seed_ ^ mix(static_cast<std::uint32_t>(x) * 0x9e3779b1u ^
                                            mix(static_cast<std::uint32_t>(y) + 0x632be5abu * static_cast<std::uint32_t>(salt + 1))));
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(h >> 8) / 16777216.f;
}

float TileNoise::value(float x, float y, int cells, int cellsY) const {
    if (cellsY <= 0) cellsY = cells;
    const float fx = x * static_cast<float>(cells), fy = y * static_cast<float>(cellsY);
    const float ix = std::floor(fx), iy = std::floor(fy);
    const float tx = fx - ix, ty = fy - iy;
    const float sx = tx * tx * (3.f - 2.f * tx), sy = ty * ty * (3.f - 2.f * ty);
    const int x0 = wrap(static_cast<int>(ix), cells), y0 = wrap(static_cast<int>(iy), cellsY);
    // Wrapping the far corner makes the last cell blend into the first, which hides the seam.
    const int x1 = wrap(x0 + 1, cells), y1 = wrap(y0 + 1, cellsY);
    const float a = cell(x0, y0, cells), b = cell(x1, y0, cells);
    const float c = cell(x0, y1, cells), d = cell(x1, y1, cells);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float TileNoise::fractal(float x, float y, int cells, int octaves, int cellsY) const {
    if (cellsY <= 0) cellsY = cells;
    float sum = 0.f, weight = 0.f, amplitude = 1.f;
    for (int o = 0; o < octaves; ++o) {
        sum += value(x, y, cells, cellsY) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        cells *= 2;
        cellsY *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; there must be at least one.
    return sum / weight;
}

}  // namespace content::art
