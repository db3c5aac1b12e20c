/*
 * Checks a grid of heights, keeps it in shared storage and lets the Bullet shapes read it from
 * there without copying. setHeights drops the old grid before testing the new one, so refused
 * input leaves heights_ null, and makeShape then returns a compound with no children.
 */
#include "engine/physics/HeightfieldCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kUpY = 1;

// Bullet reads the heights where they lie, so the shape keeps them alive.
class Heightfield : public btHeightfieldTerrainShape {
public:
    // The base is built before heights_, so heights->data() is read before the pointer is moved
    // from.
    Heightfield(std::shared_ptr<const std::vector<float>> heights, int columns, int rows, float low, float high)
        : btHeightfieldTerrainShape(columns, rows, heights->data(), low, high, kUpY, true), heights_(std::move(heights)) {}

private:
    std::shared_ptr<const std::vector<float>> heights_;
};

}  // namespace

void HeightfieldCollider::setHeights(int columns, int rows, float cell, std::vector<float> heights) {
    heights_.reset();
    columns_ = rows_ = 0;
    // Two samples each way make the smallest grid, one cell. The product is taken in size_t so
    // that large grids do not overflow int.
    if (columns < 2 || rows < 2 || cell <= 0.f ||
        heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        Log::error("HeightfieldCollider on " + gameObject().path() + ": " + std::to_string(heights.size()) +
                   " heights for a grid of " + std::to_string(columns) + " by " + std::to_string(rows) +
                   "; it collides with nothing");
        shapeChanged();
        return;
    }
    // These are iterators into heights, so they are read before the vector is moved away.
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    low_ = *low, high_ = *high;
    columns_ = columns, rows_ = rows, cell_ = cell;
    heights_ = std::make_shared<const std::vector<float>>(std::move(heights));
    // Bullet centres the field on its bounds; the centre puts sample (0, 0) at the origin.
    setCenter({0.5f * cell * static_cast<float>(columns - 1), 0.5f * (low_ + high_),
               0.5f * cell * static_cast<float>(rows - 1)});
}

std::unique_ptr<btCollisionShape> HeightfieldCollider::makeShape(const Vec3& scale, bool onBody) const {
    if (!heights_ || onBody) return std::make_unique<btCompoundShape>();  // nothing to meet
    auto shape = std::make_unique<Heightfield>(heights_, columns_, rows_, low_, high_);
    // The samples lie one unit apart until scaled: a cell of 2 with scale.x 1.5 puts columns 3
    // metres apart. Heights take scale.y alone.
    shape->setLocalScaling(btVector3(cell_ * scale.x, scale.y, cell_ * scale.z));
    return shape;
}

}  // namespace engine
