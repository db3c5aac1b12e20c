#pragma once
// Bends a limb of two bones (an upper joint, a middle one and an end) so that its end
// reaches a point. The bend stays in the plane of the limb and a hint point (a knee
// bends towards the front, an elbow towards the back), so it never flips as the point
// moves about; a point out of reach gets the limb straight and aimed at it.
#include "engine/math/Types.h"

namespace engine {

class Transform;

struct TwoBoneIk {
    Transform* upper = nullptr;
    Transform* middle = nullptr;
    Transform* end = nullptr;

    // Turns the upper and middle joints so the end moves `weight` of the way (0..1) from
    // where the pose left it to `target`, bending towards `hint`; all in world space.
    void solve(const Vec3& target, const Vec3& hint, float weight) const;
};

}  // namespace engine
