#pragma once
#include "engine/physics/Collider.h"

namespace engine {

struct QueryFilter;
struct QueryHit;

// A capsule standing along Y that moves only when told to: it slides along walls, walks
// up slopes up to slopeLimit and climbs steps up to stepOffset. It does not fall by
// itself; the caller adds gravity to the motion it asks for. Bodies meet it as a
// kinematic capsule and triggers see it.
class CharacterController : public Collider {
public:
    enum CollisionFlags : unsigned { kNone = 0, kSides = 1, kAbove = 2, kBelow = 4 };

    // Metres, in the object's local space; the height includes both caps.
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    // The steepest walkable slope, degrees.
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    // The highest step it climbs while walking on the ground, metres.
    float stepOffset() const { return stepOffset_; }
    void setStepOffset(float metres) { stepOffset_ = metres; }

    // Moves by `motion` (metres, world) as far as the way allows; says what it touched.
    unsigned move(const Vec3& motion);
    bool isGrounded() const { return (flags_ & kBelow) != 0; }
    unsigned collisionFlags() const { return flags_; }

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale, bool onBody) const override;
    bool standsAlone() const override { return true; }

private:
    enum class Pass { Up, Across, Down };
    // Sweeps the capsule from `centre` along `motion`, sliding as the pass allows.
    void slide(Vec3& centre, Vec3 motion, Pass pass);
    bool standsOn(const QueryHit& hit, const Vec3& centre, const QueryFilter& filter) const;
    void pushOut(Vec3& centre);
    void placeAt(const Vec3& centre);

    float radius_ = 0.5f;
    float height_ = 2.f;
    float slopeLimit_ = 45.f;
    float stepOffset_ = 0.3f;
    unsigned flags_ = kNone;
    float stepTop_ = 0.f;  // during a move: the highest edge it may stand on, world y
};

}  // namespace engine
