#pragma once
// Which pairs of Bullet objects may touch: the layer collision matrix and the kinds of
// the two objects. Every Bullet object the adapter makes is tagged with what it stands
// for (a body's compound or a collider of its own), how it moves, whether it is a
// trigger and its layers, in its user pointer and user indices. Internal to physics.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class Rigidbody;

class CollisionFilter : public btOverlapFilterCallback {
public:
    enum class Motion { Static, Kinematic, Dynamic };

    CollisionFilter();

    static void tagBody(btCollisionObject& object, Rigidbody& body, Motion motion, LayerMask layers);
    static void tagCollider(btCollisionObject& object, Collider& collider, Motion motion,
                            bool trigger, LayerMask layers);
    // The body the object is, or rides on; none for a static collider.
    static Rigidbody* bodyOf(const btCollisionObject& object);
    // The collider at child `part` of a body's compound, or the object's own collider.
    static Collider* colliderOf(const btCollisionObject& object, int part);
    static Motion motionOf(const btCollisionObject& object);
    static bool isTrigger(const btCollisionObject& object);
    static LayerMask layersOf(const btCollisionObject& object);

    // The layers that colliders on `layer` touch.
    LayerMask meeting(int layer) const { return meets_[layer]; }
    bool layersMeet(LayerMask a, LayerMask b) const;
    void setMeet(int a, int b, bool meet);

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    LayerMask meets_[kLayerCount];
};

}  // namespace engine
