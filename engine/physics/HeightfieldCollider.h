#pragma once
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Static ground given as heights on a regular grid: the same triangles as a grid mesh
// whose cells are split from corner (i, j) to (i + 1, j + 1), but with no tree to build,
// so a whole region's land is ready at once. Its centre is kept at the grid's middle.
// On a body it meets nothing.
class HeightfieldCollider : public Collider {
public:
    // `heights` row by row along z, `columns` samples a row along x, `cell` metres
    // apart; the first sample is at the object's origin.
    void setHeights(int columns, int rows, float cell, std::vector<float> heights);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) const override;

private:
    std::shared_ptr<const std::vector<float>> heights_;  // shared with the shapes made from it
    int columns_ = 0;
    int rows_ = 0;
    float cell_ = 1.f;
    float low_ = 0.f;
    float high_ = 0.f;
};

}  // namespace engine
