#pragma once
#include "engine/math/Types.h"

namespace engine {

// Euler angles in degrees, applied Z, then X, then Y.
Quat euler(float x, float y, float z);
inline Quat euler(const Vec3& degrees) { return euler(degrees.x, degrees.y, degrees.z); }
// The inverse of euler(); each angle in [0, 360).
Vec3 eulerAngles(const Quat& q);

Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
// A zero forward gives the identity.
Quat lookRotation(const Vec3& forward, const Vec3& up = axis::up);
// Angle in degrees between two rotations, 0..180.
float angle(const Quat& a, const Quat& b);

// Blends along the shorter arc; t is clamped to [0, 1].
Quat slerp(const Quat& a, const Quat& b, float t);
// Linear blend along the shorter arc, normalised; t is clamped to [0, 1].
Quat nlerp(const Quat& a, const Quat& b, float t);
// Turns `from` towards `to` by at most `maxDegrees`.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Rotation that turns direction `from` onto `to`.
Quat fromToRotation(const Vec3& from, const Vec3& to);

inline Vec3 rotate(const Quat& q, const Vec3& v) { return q * v; }

}  // namespace engine
