#pragma once
// The driving view from outside: a pivot that stands on the truck, turned by a yaw and a
// pitch, with the camera as its first child at `camPositionOffset` (z = -distance). One
// finger away from the interface orbits the pivot, a second finger pinches the distance,
// and some seconds after the last orbit the rig swings back behind a moving truck (in
// front of it when reversing). Each frame a sphere cast from the pivot toward the camera
// keeps the camera on this side of any wall on `wallLayers`.
//
// Authored: car, corpoRigido, minDistance, maxDistance, taxaZoom, camPositionOffset (x, y)
// and wallLayers.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class CamConfig : public engine::Component {
public:
    engine::Ref<engine::GameObject> car;        // the truck the rig follows
    engine::Ref<engine::Rigidbody> corpoRigido;  // the truck's body, for its speed
    float distance = 6.4f;     // camera behind the pivot, metres
    float minDistance = 0.f;   // nearest pinch zoom, metres
    float maxDistance = 20.f;  // farthest pinch zoom, metres
    float taxaZoom = 0.007f;   // metres per pixel the fingers close or spread
    float lastHeight = 0.f;    // pitch to swing back to, degrees; Altura at start
    float localVelocity = 0.f; // truck's forward speed, m/s, negative reversing
    float InputX = 0.f;        // last drag, pixels per frame
    float InputY = 0.f;
    float NovaYRot = 0.f;      // target yaw of the pivot, degrees
    float TempoVolta = 5.f;    // idle seconds before the swing back
    float TempoAtual = 0.f;    // idle seconds so far
    float Altura = 16.f;       // target pitch of the pivot, degrees
    bool RotPermitida = false; // a finger is orbiting
    bool Voltar = false;       // swinging back
    bool ZoomPermitido = false;  // a second finger is down: pinching
    int DedoAtual = 0;         // finger that started the orbit
    engine::Vec3 camPositionOffset{0.f};  // camera's local offset, metres
    float AlturaLerp = 0.f;    // pitch actually applied, degrees
    engine::LayerMask wallLayers = 0;  // layers that stop the camera
    engine::Ref<engine::GameObject> mainCamera;  // the pivot's first child, taken at start

    void CheckWall();
    void RotationInput();
    void FollowTarget();
    void RotateCamera();
    void MoveCamUp(const engine::RaycastHit& hit, const engine::Vec3& pivot,
                   const engine::Vec3& direction, engine::Transform& camera);
    void PostionCamera(const engine::Vec3& localPosition);
    bool IsPointerOverUI(engine::Vec2 screenPosition) const;

    void start() override;
    void update() override;
    void lateUpdate() override;
};

}  // namespace game
