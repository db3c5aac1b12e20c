#pragma once
// The showroom's orbit camera. One finger that lands away from the interface circles
// the truck, within the yaw window [25, 335] degrees unless `NoLimitX`; two fingers
// pinch the distance (or the field of view with `newZoom`); `Foco` faces the truck's
// front or its rear. A mouse wheel zooms too. After every frame's updates the camera eases toward the target
// yaw, pitch and distance and looks at `car`.
//
// Authored: car (else the object tagged "Player"), distance, minZoom, maxZoom, newZoom,
// minFov, maxFov, minHeight, maxHeight, NoLimitX.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
}

namespace game {

class CameraAlt : public engine::Component {
public:
    // Target yaw when facing the front and the rear, degrees added to the truck's yaw.
    static constexpr float kYawFrente = 210.f, kYawTraseira = 30.f;
    static constexpr float kPitchFoco = 6.f;             // degrees
    static constexpr float kMinYaw = 25.f, kMaxYaw = 335.f;  // the drag's yaw window, world degrees
    static constexpr float kOrbitRate = 5.f;   // degrees per pixel of drag, per second
    static constexpr float kZoomRate = 0.007f; // metres per pixel the fingers close
    static constexpr float kFovRate = 0.03f;   // degrees per pixel the fingers close
    // A desktop's mouse wheel zooms as a pinch would: per notch turned away, closer by
    // a metre, or narrower by 4 degrees.
    static constexpr float kWheelZoom = 1.f, kWheelFov = 4.f;

    engine::Ref<engine::GameObject> car;  // the object looked at
    float distance = 6.4f;                // target distance from car, metres
    float rotationDamping = 3.f;          // yaw follow rate, per second
    engine::Vec3 rotationVector{0.f};     // x target pitch, y target yaw, degrees
    float lerpDistance = 0.f;             // smoothed distance, metres
    float lerpRotationX = 0.f;            // smoothed pitch, degrees
    float minZoom = 4.f, maxZoom = 12.f;  // pinch distance limits, metres
    bool newZoom = false;                 // the pinch changes the field of view instead
    float minFov = 30.f, maxFov = 70.f;   // pinch field-of-view limits, degrees
    float minHeight = -1.f;               // lowest pitch, degrees
    float maxHeight = 30.f;               // highest pitch, degrees
    bool RotPermitida = false;            // a finger is orbiting
    bool NoLimitX = false;                // the yaw is free of the window
    engine::Ref<engine::Camera> cam;      // its own camera, taken at start

    // Faces the front of `car` (frente) or its rear.
    void Foco(bool frente);
    void RotationInput();
    bool IsPointerOverUI(engine::Vec2 screenPosition) const;

    void start() override;
    void update() override;
    void lateUpdate() override;
};

}  // namespace game
