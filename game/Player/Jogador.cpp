/*
 * Turns and then walks a rigid body once a frame. Drags change only inputRot; the next update
 * writes that total out as absolute angles, so a yaw set on the transform elsewhere is
 * overwritten, and a new heading has to go through ResetRot. Move runs after LookAround because it
 * takes the stick's direction through the rotation just set.
 */
#include "game/Player/Jogador.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"

namespace game {

void Jogador::start() {
    if (transform().childCount() > 0) mainCamera = &transform().child(0).gameObject();
    controller = getComponent<engine::Rigidbody>();
}

void Jogador::update() {
    LookAround();
    Move();
}

void Jogador::OnDrag(const engine::PointerEvent& event) {
    const float t = world().time().deltaTime();
    inputRot.x += event.delta.x * camSensitivity * t;
    inputRot.y -= event.delta.y * camSensitivity * t;
}

void Jogador::ResetRot(float rot_x, float rot_y) {
    inputRot = {rot_x, rot_y};
    if (engine::Rigidbody* body = controller.get()) {
        body->sleep();
        body->wakeUp();
    }
}

void Jogador::LookAround() {
    // Only the applied pitch is clamped: with the input at 100 the camera stays at 80 until drags
    // have taken back 20.
    cameraPitch = engine::clamp(inputRot.y, -80.f, 80.f);
    if (engine::GameObject* camera = mainCamera.get())
        camera->transform().setLocalRotation(engine::euler(cameraPitch, 0.f, 0.f));
    const engine::Vec3 angles = transform().eulerAngles();
    transform().setRotation(engine::euler(angles.x, inputRot.x, angles.z));
}

void Jogador::Move() {
    engine::Rigidbody* body = controller.get();
    const engine::Joystick* stick = joyMov.get();
    if (!body) return;
    const float h = stick ? stick->horizontal() : 0.f, v = stick ? stick->vertical() : 0.f;
    if (h != 0.f || v != 0.f) {
        const engine::Vec3 d = transform().transformDirection(engine::Vec3(h, 0.f, v));
        moveDirection = d * moveSpeed;
        body->setVelocity({d.x * moveSpeed, body->velocity().y, d.z * moveSpeed});
        tempBlock = true;
    } else if (tempBlock) {
        body->setVelocity({0.f, body->velocity().y, 0.f});
        tempBlock = false;
    }
}

}  // namespace game
