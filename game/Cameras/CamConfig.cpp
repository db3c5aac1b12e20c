/*
 * Drives the outside view in two stages. The update stage reads the truck's speed, places the
 * camera on its arm and turns touches into targets: yaw, pitch and distance. The late stage moves
 * the pivot to the truck and eases its rotation toward those targets, carrying the camera along as
 * its child. Input therefore never turns the pivot directly, and the swing back works by replacing
 * the same targets that a drag changes.
 */
#include "game/Cameras/CamConfig.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

namespace {
constexpr float kWallProbeRadius = 0.2f;  // metres
constexpr float kOrbitRate = 2.5f;        // degrees of yaw per pixel of drag, per second
constexpr float kPitchRate = -4.5f;       // degrees of pitch per pixel of drag, per second
constexpr float kMinPitch = -10.f, kMaxPitch = 80.f;
constexpr float kYawFollow = 2.f, kPitchFollow = 3.f;  // per second
}  // namespace

// The truck is taken from the manager only when `car` was not set beforehand. The yaw target
// starts at the truck's heading, and the starting `Altura` is kept because drags overwrite it and
// the swing back needs it again.
void CamConfig::start() {
    if (transform().childCount() > 0)
        mainCamera = &transform().child(0).gameObject();
    else
        engine::Log::error("camera rig " + gameObject().path() + " has no camera as its first child");
    // A rig authored in the driving scene follows the truck its manager made.
    if (!car)
        if (GameManager* manager = GameManager::instance.get())
            if (CaminhaoMove* truck = manager->currentCaminhaoMove.get()) {
                car = &truck->gameObject();
                corpoRigido = truck->getComponent<engine::Rigidbody>();
            }
    if (car) NovaYRot = car->transform().eulerAngles().y;
    lastHeight = Altura;
    TempoVolta = static_cast<float>(engine::Settings::getInt("tempoCamExt", 5));
}

void CamConfig::update() {
    // Turning the world velocity into the truck's own axes makes z its signed forward speed.
    // Without a body `localVelocity` is not refreshed here, and at its initial 0 the view does not
    // swing back.
    if (car && corpoRigido)
        localVelocity = car->transform().inverseTransformDirection(corpoRigido->velocity()).z;
    CheckWall();
    RotationInput();
}

void CamConfig::lateUpdate() {
    FollowTarget();
    RotateCamera();
}

// Only the direction comes from the camera's present position; the reach comes from `distance`. A
// camera pulled in by a wall therefore still probes the full arm, and returns to its full offset
// in the first frame with nothing in the way.
void CamConfig::CheckWall() {
    camPositionOffset.z = -distance;
    if (!mainCamera) return;
    engine::Transform& camera = mainCamera->transform();
    const engine::Vec3 pivot = transform().position();
    const engine::Vec3 direction = camera.position() - pivot;
    auto hit = world().module<engine::PhysicsWorld>().sphereCast(pivot, kWallProbeRadius, direction,
                                                                std::abs(distance), wallLayers);
    if (hit)
        MoveCamUp(*hit, pivot, direction, camera);
    else
        PostionCamera(camPositionOffset);
}

void CamConfig::MoveCamUp(const engine::RaycastHit& hit, const engine::Vec3& pivot,
                          const engine::Vec3& direction, engine::Transform& camera) {
    const float length = glm::length(direction);
    // Keeps the camera on the probed line at the hit's distance: with a 6.4 m arm and a hit at 3 m
    // it stands 3 m from the pivot. The length test avoids dividing by zero when camera and pivot
    // coincide.
    camera.setPosition(length > 1e-5f ? pivot + direction / length * hit.distance : pivot);
}

void CamConfig::PostionCamera(const engine::Vec3& localPosition) {
    mainCamera->transform().setLocalPosition(localPosition);
}

bool CamConfig::IsPointerOverUI(engine::Vec2 screenPosition) const {
    return world().module<engine::UiSystem>().isPointerOverUi(screenPosition);
}

void CamConfig::RotationInput() {
    const auto& input = world().module<engine::Input>();
    const float dt = world().time().deltaTime();
    for (const engine::Touch& touch : input.touches()) {
        // The interface test applies only as a finger lands, so a drag that began outside may pass
        // over a button and keep turning the view. The first such finger orbits; another one
        // landing meanwhile starts the pinch.
        if (touch.phase == engine::TouchPhase::Began && !IsPointerOverUI(touch.position)) {
            if (RotPermitida) {
                ZoomPermitido = true;
            } else {
                RotPermitida = true;
                DedoAtual = touch.fingerId;
            }
        } else if (touch.phase == engine::TouchPhase::Ended) {
            // Any finger lifting ends the pinch, but only the one that began the orbit ends the
            // orbit.
            ZoomPermitido = false;
            if (touch.fingerId == DedoAtual) RotPermitida = false;
        }
    }

    if (!ZoomPermitido) {
        if (RotPermitida) {
            // The orbiting finger's own movement: a finger held on the pedal or a slider
            // must not turn the view.
            const engine::Touch* finger = input.touch(DedoAtual);
            const engine::Vec2 drag = finger ? finger->deltaPosition : engine::Vec2(0.f);
            InputX = drag.x;
            InputY = drag.y;
            // The yaw target may run past 360 or below 0, as `RotateCamera` wraps the difference.
            // A 10 pixel drag in a 0.02 s frame adds 0.5 degrees of yaw and takes 0.9 degrees off
            // the pitch.
            NovaYRot += drag.x * kOrbitRate * dt;
            TempoAtual = 0.f;
            Altura = engine::clamp(Altura + drag.y * kPitchRate * dt, kMinPitch, kMaxPitch);
            Voltar = false;
        } else if (!Voltar) {
            // Counts only while no finger orbits or pinches. Once set, `Voltar` holds until the
            // next orbit, so the view goes on following the truck's turns.
            TempoAtual += dt;
            if (TempoAtual >= TempoVolta) {
                Voltar = true;
                TempoAtual = 0.f;
            }
        }
    } else if (input.touchCount() == 2) {
        const engine::Touch& t0 = input.touches()[0];
        const engine::Touch& t1 = input.touches()[1];
        // Subtracting each finger's movement gives the gap one frame earlier. Fingers spreading
        // from 300 to 400 pixels change the distance by -100 * 0.007, bringing the camera 0.7 m
        // nearer.
        const float previousGap =
            glm::length((t1.position - t1.deltaPosition) - (t0.position - t0.deltaPosition));
        const float currentGap = glm::length(t1.position - t0.position);
        distance = engine::clamp(distance + (previousGap - currentGap) * taxaZoom, minDistance,
                                 maxDistance);
    }

    // Between -1 and 1 m/s the targets stay put, so a truck standing or creeping does not flip the
    // view between front and back.
    if (Voltar && std::abs(localVelocity) > 1.f && car) {
        NovaYRot = car->transform().eulerAngles().y + (localVelocity < -1.f ? 180.f : 0.f);
        Altura = lastHeight;
    }
}

void CamConfig::FollowTarget() {
    // Where the truck is drawn: an interpolated body is shown between its last two
    // physics steps, and a rig on its last step would shake against it.
    if (car) transform().setPosition(engine::Vec3(world().drawnMatrix(car->transform())[3]));
}

void CamConfig::RotateCamera() {
    const float dt = world().time().deltaTime();
    // Clamping the step to 1 makes a long frame land on the target instead of overshooting it.
    AlturaLerp += (Altura - AlturaLerp) * engine::clamp01(kPitchFollow * dt);
    const float yaw = transform().eulerAngles().y;
    float diff = NovaYRot - yaw;
    // Brings the difference into 0 to 360, then into -180 to 180, so the pivot takes the shorter
    // way round. From yaw 350 to target 10, -340 becomes 20; from 10 to 200, 190 becomes -170.
    diff = engine::clamp(diff - 360.f * std::floor(diff / 360.f), 0.f, 360.f);
    if (diff > 180.f) diff -= 360.f;
    const float newYaw = yaw + engine::clamp01(kYawFollow * dt) * diff;
    transform().setRotation(engine::euler(AlturaLerp, newYaw, 0.f));
}

}  // namespace game
