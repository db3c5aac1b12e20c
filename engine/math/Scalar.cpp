/*
 * Stepping and easing helpers for scalars, vectors and angles in degrees. The angle functions
 * build on each other: repeatDegrees folds a value into one turn, deltaAngle turns that into a
 * signed shortest way, and lerpAngle walks along it. Both smoothDamp overloads follow a damped
 * spring whose only memory is the caller's velocity, so the same variable must be passed back on
 * each step.
 */
#include "engine/math/Scalar.h"

namespace engine {

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters for a negative maxDistance, which would otherwise reach the division
    // by zero below.
    if (distance <= maxDistance || distance == 0.f) return target;
    return current + delta / distance * maxDistance;
}

float repeatDegrees(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0.f) r += 360.f;
    // A tiny negative such as -1e-9 rounds to exactly 360 once 360 is added, so it is folded to 0.
    return r >= 360.f ? 0.f : r;
}

float deltaAngle(float current, float target) {
    float d = repeatDegrees(target - current);
    // From 350 to 10 gives 20; from 10 to 350 gives 340, hence -20.
    return d > 180.f ? d - 360.f : d;
}

// The result is not wrapped: from 350 to 10 at t = 1 it is 370.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

namespace {

// Second-order approximation of exp(-x), exact enough for frame-sized steps.
float decay(float x) { return 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x); }

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float e = decay(x);
    // Limiting the gap limits the speed: at 2 m/s and 0.5 s the spring pulls towards a point at
    // most 1 m away.
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = goal + (change + temp) * e;
    // Never overshoot the original target.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        velocity = 0.f;
    }
    return result;
}

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float e = decay(x);
    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > maxChange) change = change / length * maxChange;
    const Vec3 goal = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    Vec3 result = goal + (change + temp) * e;
    // A positive dot product means the result lies beyond the target as seen from the start.
    if (glm::dot(target - current, result - target) > 0.f) {
        result = target;
        velocity = Vec3(0.f);
    }
    return result;
}

}  // namespace engine
