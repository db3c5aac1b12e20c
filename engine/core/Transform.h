#pragma once
// Position, rotation and scale of a GameObject relative to its parent. World poses are
// cached and recomputed on demand: changing a transform marks its subtree stale. A
// clean node always has clean ancestors, so marking stops at the first stale node.
// Becoming stale also bumps poseVersion(), so whoever copied a world pose (a static
// collider) can tell cheaply that it may have changed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(const Vec3& degrees);

    Vec3 position() const;
    Quat rotation() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    void setPositionAndRotation(const Vec3& p, const Quat& q);
    Vec3 eulerAngles() const;
    void setEulerAngles(const Vec3& degrees);
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }

    const Mat4& localToWorld() const;
    // Changes whenever the world pose may have changed: this transform's, an ancestor's,
    // or a new parent. Equal values mean the same world pose.
    std::uint64_t poseVersion() const { return poseVersion_; }
    Mat4 worldToLocal() const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 inverseTransformPoint(const Vec3& p) const;
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(const Vec3& d) const;
    Vec3 transformVector(const Vec3& v) const;

    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void rotateAround(const Vec3& point, const Vec3& axisDirection, float degrees);
    void lookAt(const Vec3& target, const Vec3& worldUp = axis::up);

    Transform* parent() const { return parent_; }
    // With `keepWorldPose` the object stays where it is in the world; otherwise its
    // local pose is kept and it moves with the new parent.
    void setParent(Transform* newParent, bool keepWorldPose = true);
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;

    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t i) const { return *children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    // A child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;

    // Set by the world's drawn-pose source on the transforms it may draw away from their
    // pose (bodies it interpolates), so looking for one above a drawn part is cheap.
    bool drawnApart() const { return drawnApart_; }
    void setDrawnApart(bool on) { drawnApart_ = on; }

private:
    friend class World;
    void markStale();
    void detachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.f};
    Quat localRotation_ = kIdentity;
    Vec3 localScale_{1.f};
    mutable Mat4 world_{1.f};
    mutable Quat worldRotation_ = kIdentity;
    mutable bool stale_ = true;
    bool drawnApart_ = false;
    std::uint64_t poseVersion_ = 0;
};

}  // namespace engine
