#pragma once
// Bullet's dispatcher, except that a pair with a trigger in it whose shapes are all boxes
// (a box, or a body made of boxes) is answered by an exact overlap test of the boxes,
// with no contact points, manifold or collision algorithm: a trigger only needs to know
// which parts are inside it. Other trigger pairs (a mesh, a sphere, a capsule) and every
// solid pair keep Bullet's contacts, but no trigger pair overlaps once its bounds part.
// The test runs on the poses of the step whether the objects are awake or asleep, so a
// sleeping body still leaves or enters a volume that moves. Internal to physics.
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class TriggerDispatcher : public btCollisionDispatcher {
public:
    // Parts are child indices of a body's compound, 0 for an object of its own.
    struct Overlap {
        const btCollisionObject* object0;
        int part0;
        const btCollisionObject* object1;
        int part1;
    };
    // One box of an object, where it stands: half its size, metres.
    struct Box {
        btTransform frame;
        btVector3 half;
    };

    explicit TriggerDispatcher(btCollisionConfiguration* configuration);

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    // The box overlaps the last dispatch found, until the next one.
    const std::vector<Overlap>& overlaps() const { return overlaps_; }

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    // False when a shape is not made of boxes, so the pair needs Bullet's own path.
    bool overlapBoxes(const btCollisionObject& a, const btCollisionObject& b);

    std::vector<Overlap> overlaps_;
    std::vector<Box> boxesA_, boxesB_;  // kept for their room
};

}  // namespace engine
