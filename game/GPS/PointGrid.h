#pragma once
// The nearest road point to a position, as a scan of every point in index order would
// find it (squared distance in single precision, x then y then z; the lowest index on a
// tie), from a grid over the ground plane so a check looks at a few cells only.
#include <vector>

#include "engine/math/Types.h"

namespace game {

class PointGrid {
public:
    explicit PointGrid(const std::vector<engine::Vec3>& positions);

    // -1 when there are no points.
    int nearest(const engine::Vec3& position) const;

    // The squared distance the scan compares.
    static float distanciaQuadrada(const engine::Vec3& a, const engine::Vec3& b) {
        const engine::Vec3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }

private:
    int cellOf(float v, float origin, int count) const;

    std::vector<engine::Vec3> positions_;
    float minX_ = 0.f, minZ_ = 0.f, cell_ = 1.f;
    int columns_ = 0, rows_ = 0;
    std::vector<int> cellStart_;  // points of cell c: cellPoints_[cellStart_[c] .. cellStart_[c+1])
    std::vector<int> cellPoints_; // by index within each cell
};

}  // namespace game
