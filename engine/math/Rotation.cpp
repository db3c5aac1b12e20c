/*
 * Builds, blends and measures rotations as unit quaternions, with angles in degrees at the
 * interface and radians only inside. A quaternion and its negative are the same rotation, so the
 * comparing and blending functions allow for either sign. rotateTowards is built on angle and
 * slerp, and results are normalised again where rounding could build up.
 */
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

Quat euler(float x, float y, float z) {
    // The rightmost factor acts first. eulerAngles relies on this exact order, so the two must
    // change together.
    return angleAxis(y, axis::up) * angleAxis(x, axis::right) * angleAxis(z, axis::forward);
}

Vec3 eulerAngles(const Quat& q) {
    // Row/column terms of the rotation matrix R = Ry * Rx * Rz.
    const Quat n = glm::normalize(q);
    const float x = n.x, y = n.y, z = n.z, w = n.w;
    const float m12 = 2.f * (y * z - w * x);  // = -sin(pitch)
    const float sinPitch = std::clamp(-m12, -1.f, 1.f);
    float pitch, yaw, roll;
    // Past about 89.7 degrees of pitch the terms used for yaw and roll below shrink towards zero,
    // and atan2 would return noise.
    if (std::abs(sinPitch) > 0.99999f) {
        // Looking straight up or down: yaw and roll share one axis; put it all in yaw.
        pitch = std::copysign(90.f, sinPitch);
        const float m20 = 2.f * (x * z - w * y);
        const float m00 = 1.f - 2.f * (y * y + z * z);
        yaw = glm::degrees(std::atan2(-m20, m00));
        roll = 0.f;
    } else {
        pitch = glm::degrees(std::asin(sinPitch));
        const float m02 = 2.f * (x * z + w * y);
        const float m22 = 1.f - 2.f * (x * x + y * y);
        const float m10 = 2.f * (x * y + w * z);
        const float m11 = 1.f - 2.f * (x * x + z * z);
        yaw = glm::degrees(std::atan2(m02, m22));
        roll = glm::degrees(std::atan2(m10, m11));
    }
    // Wrapping turns a pitch of -30 into 330.
    return {repeatDegrees(pitch), repeatDegrees(yaw), repeatDegrees(roll)};
}

Quat angleAxis(float degrees, const Vec3& axisDirection) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axisDirection));
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    // This compares a squared length, so forwards shorter than about 1e-6 count as zero.
    if (glm::dot(forward, forward) < 1e-12f) return kIdentity;
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Up parallel to forward: any perpendicular right will do.
        r = glm::cross(std::abs(f.y) < 0.9f ? axis::up : axis::forward, f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    // The columns are where the right, up and forward axes end up. u is recomputed from f and r,
    // so the basis is orthogonal even if `up` was tilted.
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

float angle(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle: 0.7071 gives 45, doubled to 90. Rounding
    // can push it just above 1, where acos gives NaN, hence the min.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return glm::degrees(2.f * std::acos(d));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
    t = clamp01(t);
    Quat target = glm::dot(a, b) < 0.f ? -b : b;
    return glm::normalize(glm::slerp(a, target, t));
}

Quat nlerp(const Quat& a, const Quat& b, float t) {
    t = clamp01(t);
    // Without the flip, the straight blend could go the long way round. Unlike slerp, the turning
    // speed varies slightly with t.
    Quat target = glm::dot(a, b) < 0.f ? -b : b;
    return glm::normalize(Quat(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t,
                               a.y + (target.y - a.y) * t, a.z + (target.z - a.z) * t));
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float total = angle(from, to);
    // Avoids dividing by a zero angle. Otherwise 30 degrees allowed out of 90 gives t = 1/3, and a
    // limit above the total lands on `to`.
    if (total < 1e-4f) return to;
    return slerp(from, to, std::min(1.f, maxDegrees / total));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 f = glm::normalize(from), t = glm::normalize(to);
    const float d = glm::dot(f, t);
    if (d >= 1.f - 1e-6f) return kIdentity;
    // Opposite directions have no single turning axis and would make s zero below. Any
    // perpendicular works, so a second axis is tried when `from` lies along the first.
    if (d <= -1.f + 1e-6f) {
        Vec3 side = glm::cross(axis::right, f);
        if (glm::dot(side, side) < 1e-6f) side = glm::cross(axis::up, f);
        return angleAxis(180.f, side);
    }
    const Vec3 c = glm::cross(f, t);
    // s is twice the cosine of half the angle. At 90 degrees d is 0, s is 1.414 and w is 0.707.
    const float s = std::sqrt((1.f + d) * 2.f);
    return glm::normalize(Quat(s * 0.5f, c.x / s, c.y / s, c.z / s));
}

}  // namespace engine
