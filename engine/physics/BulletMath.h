#pragma once
// Conversions between the engine's vectors and Bullet's. Both use the same right-handed
// frame, so these are plain copies. Only the sources of engine/physics include this.
#include <btBulletDynamicsCommon.h>

#include "engine/math/Types.h"
#include "engine/physics/Pose.h"

namespace engine::bullet {

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(const Pose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline Pose toPose(const btTransform& t) { return {toVec3(t.getOrigin()), toQuat(t.getRotation())}; }

}  // namespace engine::bullet
