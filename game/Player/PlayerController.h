#pragma once
// The driver on foot: walks the capsule by the walking joystick, relative to where its
// camera looks, sprints, jumps and falls; the camera orbits by the drags gathered in
// the input record. Sits on the object with the CharacterController and the inputs.
// The orbit is an absolute yaw and pitch: within 0.1 of (0, 0) the camera keeps the
// angles it had, and beyond +-360 each is wrapped once before the pitch is clamped.
// Stepping out with the orbit untouched, the camera starts behind him, looking the
// way he faces (along the cab's side rather than into it).
// The model's animator below it gets the walking speed ("Speed", m/s) and whether he
// stands on the ground ("Grounded", which a dip under `airGrace` seconds, a kerb
// stepped down, does not clear); its footstep and landing events come back through
// AnimCallback to OnFootstep and OnLand, which play their sounds.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CharacterController;
struct AnimationEvent;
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
    float airGrace = 0.15f;     // s off the ground before the animation shows a fall
    engine::Ref<engine::AudioSource> audioSource;  // where the steps and the landing sound
    std::vector<std::shared_ptr<const engine::AudioClip>> footstepSounds;  // taken in turn
    std::shared_ptr<const engine::AudioClip> landSound;

    void OnFootstep(const engine::AnimationEvent& event);
    void OnLand(const engine::AnimationEvent& event);
    int footsteps() const { return footsteps_; }
    int landings() const { return landings_; }
    // Metres per second across the ground this frame.
    float speed() const { return speed_; }
    bool grounded() const;
    engine::Animator* animator() const { return animator_.get(); }

    float verticalSpeed() const { return verticalSpeed_; }
    // Where the camera looks, in degrees, before the angle override.
    float cameraYaw() const { return cameraYaw_; }
    float cameraPitch() const { return cameraPitch_; }

    void start() override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

private:
    engine::Ref<engine::CharacterController> controller_;
    engine::Ref<CharacterInputs> inputs_;
    engine::Ref<engine::Animator> animator_;
    float airTime_ = 0.f;
    float sinceLanding_ = 1.f;
    float speed_ = 0.f;
    int footsteps_ = 0;
    int landings_ = 0;
    float verticalSpeed_ = 0.f;
    float yaw_ = 0.f;
    float cameraYaw_ = 0.f;
    float cameraPitch_ = 0.f;
};

}  // namespace game
