#pragma once
// The driver on foot: walks the capsule by the walking joystick, relative to where its
// camera looks, sprints, jumps and falls; the camera orbits by the drags gathered in
// the input record. Sits on the object with the CharacterController and the inputs.
// The orbit is an absolute yaw and pitch: within 0.1 of (0, 0) the camera keeps the
// angles it had, and beyond +-360 each is wrapped once before the pitch is clamped.
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class CharacterController;
}

namespace game {

class CharacterInputs;

class PlayerController : public engine::Component {
public:
    float walkSpeed = 2.2f;     // m/s
    float sprintSpeed = 5.f;    // m/s
    float jumpSpeed = 4.5f;     // m/s, upward at take-off
    float gravity = 9.81f;      // m/s²
    float turnRate = 540.f;     // degrees/s the body turns towards where it walks
    float cameraDistance = 4.f; // m behind the head
    float headHeight = 1.6f;    // m above the feet, where the camera looks
    float bottomClamp = -45.f;  // degrees: the lowest camera pitch taken from the orbit
    float topClamp = 55.f;      // degrees: the highest
    float cameraAngleOverride = 15.f;  // degrees added to the pitch, so it looks down a little
    bool lockCameraPosition = false;   // the orbit does not turn the camera
    engine::Ref<engine::GameObject> cameraObject;  // its camera; placed every frame
    // What the camera stays on this side of, seen from the head, so that a wall or the
    // truck never fills the view; 0 for nothing.
    engine::LayerMask cameraObstacles = 0;
    float cameraRadius = 0.3f;  // m kept clear around the camera

    float verticalSpeed() const { return verticalSpeed_; }
    // Where the camera looks, in degrees, before the angle override.
    float cameraYaw() const { return cameraYaw_; }
    float cameraPitch() const { return cameraPitch_; }

    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    engine::Ref<engine::CharacterController> controller_;
    engine::Ref<CharacterInputs> inputs_;
    float verticalSpeed_ = 0.f;
    float yaw_ = 0.f;
    float cameraYaw_ = 0.f;
    float cameraPitch_ = 0.f;
};

}  // namespace game
