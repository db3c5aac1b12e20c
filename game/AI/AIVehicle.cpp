/*
 * Drives a traffic car by moving its transform. Each update moves it, then casts rays that set the
 * target speed, then turns it towards LookAt, so a speed chosen by Sensors() takes effect in the
 * next frame's move. A knock hands the car to physics for seven seconds, during which update()
 * does nothing. CheckDistance() repeats on a timer and destroys cars that are too far away or
 * stuck out of view.
 */
#include "game/AI/AIVehicle.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/AI/SorteTrafego.h"
#include "game/AI/Vista.h"

namespace game {

void AIVehicle::start() {
    player = world().findWithTag("Player");
    if (sensorStartPosition) hornSound = sensorStartPosition->getComponent<engine::AudioSource>();
    // Both follow from the top speed: 60 gives a damping of 6 and rays of 5 (6 clamped), while 35
    // gives 3.5 and 3.
    rotationDamping = static_cast<float>(maxVelocity) / 60.f * 6.f;
    length = static_cast<float>(std::clamp(maxVelocity / 10, 2, 5));
    if (const auto* box = getComponent<engine::BoxCollider>()) XRay = box->size().x / 3.f;
    nextVelocity = maxVelocity;
    physics_ = &world().module<engine::PhysicsWorld>();
    invokeRepeating("CheckDistance", static_cast<float>(sorteTrafego(world()).range(3, 8)), 5.f, [this] { CheckDistance(); });
}

void AIVehicle::update() {
    if (failed) return;
    MoveVehicle();
    Sensors();
    Rotation();
}

void AIVehicle::MoveVehicle() {
    const float dt = world().time().deltaTime();
    // Braking closes the gap to the target twenty times faster than accelerating: at dt 0.02 it
    // takes a tenth of it per frame, against 0.005. The clamp keeps a long frame from
    // overshooting.
    const float t = std::clamp(nextVelocity != 0 ? dt * 0.25f : dt * 5.f, 0.f, 1.f);
    velocity += (static_cast<float>(nextVelocity) - velocity) * t;
    // Dividing by 3.6 turns km/h into m/s: 36 moves the car 10 m in a second.
    transform().translate(engine::axis::forward * (velocity / 3.6f * dt));
}

void AIVehicle::Sensors() {
    if (!sensorStartPosition) return;
    const engine::Vec3 origin = sensorStartPosition->transform().position();
    const engine::Vec3 forward = transform().forward(), up = transform().up(), right = transform().right();
    const engine::Vec3 left22 = engine::angleAxis(22.f, up) * forward, right22 = engine::angleAxis(-22.f, up) * forward;
    // Three rays fan out from the sensor, and two more run straight ahead, XRay to either side of
    // it.
    const engine::PhysicsWorld::Ray rays[5] = {{origin, forward, length},
                                               {origin, left22, length},
                                               {origin, right22, length},
                                               {origin + right * XRay, forward, length},
                                               {origin - right * XRay, forward, length}};
    const float dt = world().time().deltaTime();
    const engine::LayerMask own = engine::layerBit(gameObject().layer());
    // While desvio_ runs, the car's own layer is left out of the mask, so it drives on despite the
    // car it was waiting for; other obstacles still stop it.
    const engine::LayerMask mask = desvio_ > 0.f ? colliderLayer & ~own : colliderLayer;
    desvio_ = std::max(0.f, desvio_ - dt);
    const std::optional<engine::RaycastHit> hit = physics_->raycastFirst(rays, mask);
    nextVelocity = hit ? 0 : maxVelocity;
    const int layer = hit && hit->collider ? hit->collider->gameObject().layer() : -1;
    // Time spent at a signal does not count as being stuck, and a single clear frame sets the
    // count back to zero.
    tempoParado = hit && layer != sinalLayer ? tempoParado + dt : 0.f;
    esperaCarro_ = hit && (engine::layerBit(layer) & own) ? esperaCarro_ + dt : 0.f;
    // Breaks a deadlock in which cars of the same layer wait for each other: after kEsperaCarro of
    // waiting, this one ignores that layer for kTempoDesvio.
    if (esperaCarro_ > kEsperaCarro) {
        desvio_ = kTempoDesvio;
        esperaCarro_ = 0.f;
    }
}

void AIVehicle::Rotation() {
    const float dt = world().time().deltaTime();
    if (LookAt && maxVelocity > 0) {
        const engine::Vec3 to = LookAt->transform().position() - transform().position();
        // On top of the waypoint there is no direction to look in, so the rotation is kept.
        if (glm::dot(to, to) > 1e-6f) {
            // Turning scales with speed, so a stopped car does not pivot on the spot. The
            // maxVelocity > 0 test above protects this division.
            const float t = std::clamp(dt * rotationDamping * (velocity / static_cast<float>(maxVelocity)), 0.f, 1.f);
            transform().setRotation(engine::slerp(transform().rotation(), engine::lookRotation(to), t));
        }
    }
    for (auto& wheel : wheels)
        if (wheel) wheel->transform().rotate({velocity * 18.f * dt, 0.f, 0.f});
}

void AIVehicle::CheckDistance() {
    if (hornSound && !hornSound->isPlaying() && velocity < kParado && !failed && sorteTrafego(world()).range(0, 10) <= 2)
        hornSound->play();
    // Without a player the distance counts as 0, so the range check does not remove the car.
    const float far = player ? glm::distance(transform().position(), player->transform().position()) : 0.f;
    // A stuck car goes only while out of view; one beyond distanceToDestroy goes either way.
    const bool lost = tempoParado > kTempoPreso && !emVista(world(), transform().position());
    if (far > static_cast<float>(distanceToDestroy) || lost) world().destroy(gameObject());
}

void AIVehicle::onCollisionEnter(const engine::Collision&) { knockOut(std::nullopt); }

void AIVehicle::onTriggerEnter(engine::Collider& other) {
    const engine::Rigidbody* body = other.attachedRigidbody();
    // Triggers with no body or a kinematic one are ignored. The car was moved by its transform, so
    // its forward speed is handed to the body explicitly.
    if (body && !body->isKinematic()) knockOut(transform().forward() * (velocity / 3.6f));
}

void AIVehicle::knockOut(const std::optional<engine::Vec3>& carried) {
    // Further knocks while it is out neither restart the seven seconds nor start a second Broken()
    // routine.
    if (failed) return;
    if (auto* body = getComponent<engine::Rigidbody>()) {
        body->setIsKinematic(false);
        if (carried) body->setVelocity(*carried);
    }
    if (auto* engineSound = getComponent<engine::AudioSource>()) engineSound->stop();
    failed = true;
    startRoutine(Broken());
}

engine::Routine AIVehicle::Broken() {
    // velocity is not changed in the meantime, so the car drives on from the speed it had when it
    // was knocked.
    co_await engine::seconds(7.0);
    if (auto* body = getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
    if (auto* engineSound = getComponent<engine::AudioSource>()) engineSound->play();
    failed = false;
}

}  // namespace game
