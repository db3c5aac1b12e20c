#pragma once
// Smooth random values over a square that wraps at its edges, so a picture made from it
// tiles without a seam. Positions are in [0, 1) of the square.
#include <cstdint>

namespace content::art {

class TileNoise {
public:
    explicit TileNoise(std::uint32_t seed) : seed_(seed) {}

    // Value noise with `cells` lattice cells across the square (`cellsY` down it, for
    // grain stretched one way), in [0, 1].
    float value(float x, float y, int cells, int cellsY = 0) const;
    // `octaves` layers, each twice as fine and half as strong, in [0, 1].
    float fractal(float x, float y, int cells, int octaves, int cellsY = 0) const;
    // A hash of a lattice cell, in [0, 1): for scattering things one a cell.
    float cell(int x, int y, int salt = 0) const;

private:
    std::uint32_t seed_;
};

}  // namespace content::art
