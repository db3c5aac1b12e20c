#include "engine/animation/TwoBoneIk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"

namespace engine {
namespace {

// The part of `v` square to the unit direction `d`.
Vec3 across(const Vec3& v, const Vec3& d) { return v - d * glm::dot(v, d); }

}  // namespace

void TwoBoneIk::solve(const Vec3& target, const Vec3& hint, float weight) const {
    weight = clamp01(weight);
    if (!upper || !middle || !end || weight <= 0.f) return;
    const Vec3 a = upper->position(), b = middle->position(), c = end->position();
    const float upperLength = glm::length(b - a), lowerLength = glm::length(c - b);
    const Vec3 toTarget = target - a;
    const float distance = glm::length(toTarget);
    if (upperLength < 1e-5f || lowerLength < 1e-5f || distance < 1e-5f) return;

    const Vec3 dir = toTarget / distance;
    // Just short of straight: a fully straight limb has no bend plane left to keep.
    const float reach = std::clamp(distance, std::abs(upperLength - lowerLength) + 1e-4f,
                                   (upperLength + lowerLength) * 0.9999f);
    const float cosAngle = clamp((upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                                     (2.f * upperLength * reach), -1.f, 1.f);
    // The side to bend to: the hint's, else the pose's own bend.
    Vec3 side = across(hint - a, dir);
    if (glm::dot(side, side) < 1e-8f) side = across(b - a, dir);
    if (glm::dot(side, side) < 1e-8f) side = across(Vec3(0.f, 0.f, 1.f), dir);
    if (glm::dot(side, side) < 1e-8f) side = across(Vec3(1.f, 0.f, 0.f), dir);
    side = glm::normalize(side);
    const float sinAngle = std::sqrt(std::max(0.f, 1.f - cosAngle * cosAngle));
    const Vec3 newMiddle = a + (dir * cosAngle + side * sinAngle) * upperLength;
    const Vec3 newEnd = a + dir * reach;

    const Quat turnUpper = slerp(Quat(1.f, 0.f, 0.f, 0.f), fromToRotation(b - a, newMiddle - a), weight);
    upper->setRotation(glm::normalize(turnUpper * upper->rotation()));
    const Vec3 middleNow = middle->position(), endNow = end->position();
    const Vec3 wanted = glm::mix(c, newEnd, weight);
    // The lower bone aims from where the middle joint now is at the blended end.
    const Quat turnLower = fromToRotation(endNow - middleNow, wanted - middleNow);
    middle->setRotation(glm::normalize(turnLower * middle->rotation()));
}

}  // namespace engine
