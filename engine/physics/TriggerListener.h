#pragma once

namespace engine {

class Collider;

// Implemented by components that want to hear about trigger volumes. The calls reach the
// components of both colliders' objects and of the objects holding their rigid bodies,
// in the fixed step that sees the overlap begin or end, and name the other collider.
// A collider switched off or destroyed while overlapping sends one exit to the colliders
// it overlapped (so counts of what is inside stay right) and receives none itself.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
