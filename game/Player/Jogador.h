#pragma once
// A small walker for a character with a rigid body: the joystick sets its horizontal
// velocity while pushed and zeroes it once when let go (the vertical is always the
// physics'), and drags turn the body (yaw) and its camera, the first child (pitch held
// within +-80 degrees, though the input itself runs on unclamped).
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class Joystick;
class Rigidbody;
}

namespace game {

class Jogador : public engine::Component {
public:
    engine::Ref<engine::Joystick> joyMov;      // walking input, authored
    engine::Vec2 inputRot{0.f};                // degrees: x the body's yaw, y the camera's pitch input
    engine::Ref<engine::Rigidbody> controller; // its own body, taken at start
    float moveSpeed = 2.f;                     // m/s
    engine::Vec3 moveDirection{0.f};           // the last walking velocity
    engine::Ref<engine::GameObject> mainCamera;  // its first child, taken at start
    float camSensitivity = 10.f;
    float cameraPitch = 0.f;                   // degrees, within [-80, 80]
    engine::Vec2 lookInput{0.f};
    bool tempBlock = false;                    // it walked by the stick last frame

    void start() override;
    void update() override;
    void OnDrag(const engine::PointerEvent& event);
    void ResetRot(float rot_x, float rot_y);

private:
    void LookAround();
    void Move();
};

}  // namespace game
