#pragma once
// One traffic car. It has no wheel physics: while it drives its body is kinematic and
// the car slides along its own forward axis, turning smoothly towards `LookAt`. Five
// short rays ahead choose between cruising at `maxVelocity` and braking to a stop, so it
// waits behind cars, the truck and red-light barriers. A collision hands the body to
// physics for 7 s. Every 5 s it may honk while stopped, and it goes away beyond
// `distanceToDestroy` from the player, or when it has been blocked for long out of sight.
// Held up by another car for long, it stops seeing cars a moment and squeezes past.
// A body physics moves (the truck, its trailer) coming within reach of its crash volume
// knocks it out before they touch, so they meet a car of the car's mass: kinematic, it
// would shove them as an immovable wall does.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TriggerListener.h"

namespace engine {
class AudioSource;
class PhysicsWorld;
}  // namespace engine

namespace game {

class AIVehicle : public engine::Component, public engine::CollisionListener, public engine::TriggerListener {
public:
    // Seconds a car may stand blocked by anything but a red light before it leaves
    // where the camera does not see it.
    static constexpr float kTempoPreso = 40.f;
    // Seconds a car waits behind another car before it stops seeing cars for
    // `kTempoDesvio` s: two cars that meet nose to nose in a junction would wait for ever.
    static constexpr float kEsperaCarro = 8.f;
    static constexpr float kTempoDesvio = 3.f;
    // km/h below which a braking car counts as stopped: braking only ever approaches 0, so
    // a stopped car would never read exactly 0 and never honk.
    static constexpr float kParado = 0.01f;

    engine::Ref<engine::GameObject> LookAt;  // the waypoint steered towards
    int distanceToDestroy = 300;             // m from the player
    int maxVelocity = 60;                    // km/h, cruising
    float velocity = 0.f;                    // km/h
    int nextVelocity = 0;                    // km/h: maxVelocity or 0
    engine::Ref<engine::GameObject> player;
    bool failed = false;                     // knocked out after a collision
    float rotationDamping = 0.f;
    float length = 0.f;                      // m, sensor rays
    engine::Ref<engine::GameObject> sensorStartPosition;  // front of the car; holds the horn
    engine::Ref<engine::AudioSource> hornSound;
    std::vector<engine::Ref<engine::GameObject>> wheels;  // spun about their local x
    float XRay = 0.f;                        // m, sideways offset of the side rays
    engine::LayerMask colliderLayer = 0;     // what the rays see
    int sinalLayer = -1;                     // the layer of red-light barriers: waiting there is not being stuck
    float tempoParado = 0.f;                 // s stopped by something other than a red light

    void start() override;
    void update() override;
    void MoveVehicle();
    void Sensors();
    void Rotation();
    void CheckDistance();
    engine::Routine Broken();
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    // Hands the body to physics for 7 s, moving at `carried` m/s.
    void knockOut(const std::optional<engine::Vec3>& carried);

    engine::PhysicsWorld* physics_ = nullptr;
    float esperaCarro_ = 0.f;  // s stopped by a car
    float desvio_ = 0.f;       // s left not seeing cars
};

}  // namespace game
