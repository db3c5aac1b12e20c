#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math/Types.h"

namespace engine {

inline float clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline int clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float clamp01(float v) { return clamp(v, 0.f, 1.f); }

// t clamped to [0, 1].
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float inverseLerp(float a, float b, float v) {
    return a == b ? 0.f : clamp01((v - a) / (b - a));
}

inline float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);

// An angle in degrees brought into [0, 360).
float repeatDegrees(float degrees);
// Shortest signed difference from `current` to `target`, in (-180, 180].
float deltaAngle(float current, float target);
float lerpAngle(float a, float b, float t);

// Critically damped approach of `target`: reaches it in about `smoothTime` seconds
// without overshoot. `velocity` is kept by the caller between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed = INFINITY);

}  // namespace engine
