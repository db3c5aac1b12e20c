/*
 * Tests boxes against a view's planes and moves boxes between spaces. Frustum::intersects()
 * expects a box in world space, which transformBounds() can make from a local one.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Mat4& m) {
    const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when -w <= x <= w, and likewise for y and z; each plane is one of these
    // inequalities. They stay unnormalized, as only the sign is used.
    planes_[0] = row3 + row0;
    planes_[1] = row3 - row0;
    planes_[2] = row3 + row1;
    planes_[3] = row3 - row1;
    planes_[4] = row3 + row2;
    planes_[5] = row3 - row2;
}

bool Frustum::intersects(const Bounds& box) const {
    for (const Vec4& p : planes_) {
        const Vec3 n(p);
        // The box corner farthest along the plane's normal decides.
        const float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w + reach < 0.f) return false;
    }
    return true;
}

Bounds transformBounds(const Bounds& local, const Mat4& model) {
    Bounds out;
    out.center = Vec3(model * Vec4(local.center, 1.f));
    const glm::mat3 m(model);
    // Absolute values add up each axis's reach: unit extents turned 45 degrees about z give about
    // 1.41 in x and y.
    for (int axisIndex = 0; axisIndex < 3; ++axisIndex)
        out.extents[axisIndex] = std::abs(m[0][axisIndex]) * local.extents.x +
                                 std::abs(m[1][axisIndex]) * local.extents.y +
                                 std::abs(m[2][axisIndex]) * local.extents.z;
    return out;
}

}  // namespace engine
