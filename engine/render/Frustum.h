#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

namespace engine {

// The six planes of a view, taken from the matrix that maps world points to clip space.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);
    bool intersects(const Bounds& worldBox) const;

private:
    Vec4 planes_[6];
};

// The axis-aligned box around `local` once moved by `model`.
Bounds transformBounds(const Bounds& local, const Mat4& model);

}  // namespace engine
