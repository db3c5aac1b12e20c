/*
 * Local position, rotation and scale are the stored pose, and world values are worked out from
 * them on demand. Writers of a world pose convert it into the parent's space and go through the
 * local setters, which mark the subtree stale; readers go through localToWorld(), which refreshes
 * stale ancestors on the way. Parent links change here only by detaching; joining a new parent is
 * left to World, which also keeps scene roots and active state in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

namespace engine {

void Transform::markStale() {
    if (stale_) return;  // a stale node's subtree is stale already
    stale_ = true;
    // Only a clean node turning stale bumps the version, so two changes with no read between count
    // once. Whoever copied the world pose had to read it, which cleaned the node, so the next
    // change shows.
    ++poseVersion_;
    for (Transform* c : children_) c->markStale();
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    markStale();
}

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    markStale();
}

void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    markStale();
}

Vec3 Transform::localEulerAngles() const { return engine::eulerAngles(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(euler(degrees)); }

const Mat4& Transform::localToWorld() const {
    if (stale_) {
        Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.f), localScale_);
        if (parent_) {
            world_ = parent_->localToWorld() * local;
            // The parent's rotation is read straight from its cache, which is fresh only because
            // localToWorld() was called on it one line earlier.
            worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        stale_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
    // Called for its side effect: it brings worldRotation_ up to date.
    localToWorld();
    return worldRotation_;
}

void Transform::setPosition(const Vec3& p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::eulerAngles() const { return engine::eulerAngles(rotation()); }
void Transform::setEulerAngles(const Vec3& degrees) { setRotation(euler(degrees)); }

Vec3 Transform::lossyScale() const {
    // Multiplied axis by axis with rotations ignored, so a child rotated under an unevenly scaled
    // parent gets an approximation.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(const Vec3& p) const {
    return Vec3(localToWorld() * Vec4(p, 1.f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
    return Vec3(worldToLocal() * Vec4(p, 1.f));
}

Vec3 Transform::inverseTransformDirection(const Vec3& d) const {
    return glm::inverse(rotation()) * d;
}

Vec3 Transform::transformVector(const Vec3& v) const {
    return Vec3(localToWorld() * Vec4(v, 0.f));
}

void Transform::translate(const Vec3& delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) setLocalRotation(localRotation_ * euler(eulerDegrees));
    else setRotation(euler(eulerDegrees) * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axisDirection, float degrees) {
    const Quat q = angleAxis(degrees, axisDirection);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 direction = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays.
    if (glm::dot(direction, direction) > 1e-12f) setRotation(lookRotation(direction, worldUp));
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
    owner_->world().reparent(*this, newParent, keepWorldPose);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<std::size_t>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index is clamped after this node has been taken out: with A, B, C, moving A to 5 clamps
    // to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                    this);
}

// Follows the first child matching each name and does not go back to try a later namesake. An
// empty path gives null, and a trailing slash is ignored.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->owner_->name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// Leaves the pose, the stale mark and the scene's root list alone; the caller has to settle those.
void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

}  // namespace engine
