/*
 * Stores a box as centre and half size, deriving its corners on demand; points on the faces count
 * as inside.
 */
#pragma once
#include "engine/math/Types.h"

namespace engine {

// An axis-aligned box.
struct Bounds {
    Vec3 center{0.f};
    Vec3 extents{0.f};  // half the size

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }
    bool contains(const Vec3& p) const {
        const Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // A box from -1 to 1 on x that takes in 3 gets centre 1 and extent 2. A default box is a point
    // at the origin, so growing one keeps the origin inside.
    void encapsulate(const Vec3& p) {
        const Vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
};

}  // namespace engine
