/*
 * Sets the cab camera's yaw and field of view each frame from touches and the truck's controls.
 * While a finger holds the view its drag moves the yaw and clears the idle time; otherwise the
 * idle time runs, and the yaw then eases toward the steering. The field of view is worked out
 * separately and goes on changing during a drag.
 */
#include "game/Cameras/CamInterna.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

namespace {
constexpr float kRestFov = 60.f;       // degrees
constexpr float kFovSwing = 13.f;      // degrees at a full speed-and-throttle term
constexpr float kTurnRate = 1.7f;      // degrees per pixel of drag, per second
constexpr float kMinYaw = -35.f, kMaxYaw = 50.f;
constexpr float kCurveLook = 17.f;     // degrees at full steering
}  // namespace

void CamInterna::start() {
    if (engine::GameObject* player = world().findWithTag("Player"))
        Caminhao = player->getComponent<CaminhaoMove>();
    if (!Caminhao) engine::Log::error("cab camera " + gameObject().path() + " found no truck tagged Player");
    cam = getComponent<engine::Camera>();
    TempoVolta = static_cast<float>(engine::Settings::getInt("tempoCamInt"));
}

void CamInterna::update() {
    const float dt = world().time().deltaTime();
    if (Caminhao) fieldOfView(dt);
    touches();
    if (RotPermitida) {
        // The finger is looked up by id, as its place in the touch list can change. If it is not
        // found, a stationary touch takes its place.
        const engine::Touch* finger = world().module<engine::Input>().touch(DedoAtual);
        TouchAtual = finger ? *finger : engine::Touch{DedoAtual, engine::TouchPhase::Stationary};
        InputX = TouchAtual.deltaPosition.x;
        TempoAtual = 0.f;
        NovaYRot = engine::clamp(NovaYRot + InputX * kTurnRate * dt, kMinYaw, kMaxYaw);
        Voltar = false;
    } else {
        turnBack(dt);
    }
    // Only the yaw belongs to this code; pitch and roll are read back and kept.
    const engine::Vec3 local = transform().localEulerAngles();
    transform().setLocalRotation(engine::euler(local.x, NovaYRot, local.z));
    if (cam) cam->setFieldOfView(Fov + kRestFov);
}

void CamInterna::fieldOfView(float dt) {
    const CaminhaoMove& truck = *Caminhao;
    // Maps a throttle of -1 to 1 onto 0 to 1. Neutral or a stopped engine counts as the middle,
    // 0.5.
    const float throttle = truck.MarchaAtual != Marchas::Neutro && truck.EngineOn
                               ? truck.ComandosMoveY * 0.5f + 0.5f
                               : 0.5f;
    const float reverse = truck.MarchaAtual == Marchas::Tras ? -0.9f : 1.f;
    // At speed 80 with full throttle the term is 0.8, aiming at 60 + 10.4 degrees. Braking at the
    // same speed with the throttle at its middle gives 0.8 * (0.5 - 1.8) = -1.04, clamped to -1,
    // aiming at 47. Reverse gear flips the sign and weakens the effect.
    const float term = reverse * (truck.Velocity / 100.f * (throttle - (truck.Freiando() ? 1.8f : 0.f)));
    InputY = engine::clamp(term, -1.f, 1.f);
    Fov += (InputY * kFovSwing - Fov) * engine::clamp01(3.f * dt);
}

void CamInterna::touches() {
    const auto& input = world().module<engine::Input>();
    // Three or more fingers down: no finger starts or stops turning the view.
    if (input.touchCount() < 1 || input.touchCount() > 2) return;
    const auto& ui = world().module<engine::UiSystem>();
    for (const engine::Touch& touch : input.touches()) {
        if (touch.phase == engine::TouchPhase::Began && !RotPermitida && !ui.isPointerOverUi(touch.position)) {
            RotPermitida = true;
            DedoAtual = touch.fingerId;
        } else if (touch.phase == engine::TouchPhase::Ended && touch.fingerId == DedoAtual) {
            RotPermitida = false;
        }
    }
}

// The wait is served once: `Voltar` then stays set until a finger turns the view again.
void CamInterna::turnBack(float dt) {
    if (!Voltar) {
        TempoAtual += dt;
        if (TempoAtual < TempoVolta) return;
        Voltar = true;
        TempoAtual = 0.f;
    }
    if (Caminhao && Caminhao->Velocity > 1.f) {
        // The yaw eases toward the curve angle stored on the previous pass, which is refreshed
        // afterwards. Half steering gives 8.5 degrees. At speed 1 or less the yaw stays where it
        // is.
        NovaYRot += (ExtraX - NovaYRot) * engine::clamp01(dt);
        ExtraX = Caminhao->ComandosMoveX * kCurveLook;
    }
}

}  // namespace game
