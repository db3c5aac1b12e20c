/*
 * Each frame turns the control fields into wheel torques, steering angles and engine sound.
 * update() redraws the dashboard first, then works out Velocity from the rigid body, and the
 * creep, steering and gear code after it read that figure. runEngine comes last, only with the
 * engine on and fuel left: it takes a torque from the gear table and hands RPM to the engine sound
 * and, a frame later, to the needles. start() must already have found the body, the sounds and the
 * needles' rest rotations.
 */
#include "game/Trucks/CaminhaoMove.h"

#include <charconv>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "game/Save/GameDatabase.h"
#include "game/Trucks/Carretas/TruckTrailer.h"
#include "game/UI/CanvasConfig.h"

namespace game {

namespace {

// From this speed up, full lock shrinks in inverse proportion to the speed.
constexpr float kSteerReductionFrom = 40.f;
// The other wheels push the truck off at walking pace.
constexpr float kCreepBelow = 5.f;
constexpr float kCreepTorque = 20.f;
// Length of one phase, lit or dark, so a full blink takes 1.6 s.
constexpr float kBlinkSeconds = 0.8f;
constexpr const char* kDriverOnFoot = "Jogador";

engine::Vec3 needleAxis(NeedleRotateAround around) {
    switch (around) {
        case NeedleRotateAround::XAxis: return engine::axis::right;
        case NeedleRotateAround::ZAxis: return engine::axis::forward;
        case NeedleRotateAround::YAxis: break;
    }
    return engine::axis::up;
}

// Turns from the stored rest rotation, not from the current one, so nothing accumulates between
// frames. The axis is in the needle's own rest frame because the turn is multiplied on the right.
void turnNeedle(const engine::Ref<engine::GameObject>& needle, const engine::Quat& rest,
                float degrees, const engine::Vec3& axis) {
    if (!needle) return;
    needle->transform().setLocalRotation(rest * engine::angleAxis(degrees, axis));
}

engine::Quat restOf(const engine::Ref<engine::GameObject>& needle) {
    return needle ? needle->transform().localRotation() : engine::kIdentity;
}

void show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->setActive(visible);
}

// The body a collider belongs to is what carries the tag; a lone collider carries its own.
bool isDriverOnFoot(const engine::Collider& collider) {
    const engine::Rigidbody* body = collider.attachedRigidbody();
    const engine::GameObject& owner = body ? body->gameObject() : collider.gameObject();
    return owner.compareTag(kDriverOnFoot);
}

}  // namespace

void CaminhaoMove::Freiando(bool value) {
    freiando = value;
    show(luzesFreio, value);
}

// The trailer clears cargaCarreta itself, so it is not reset here.
void CaminhaoMove::DetachTrailer() {
    if (TruckTrailer* trailer = cargaCarreta.get()) trailer->DetachTrailer();
}

void CaminhaoMove::start() {
    show(retrovisores, true);
    canvasConfig = world().findObjectOfType<CanvasConfig>();
    corpoRigido = getComponent<engine::Rigidbody>();
    if (Destino != 0) show(CargaLona, true);

    const GameData gameData = GameDatabase::LoadGame();
    // Control type 1 steers at half the response rate of the others. The rate serves both the road
    // wheels and the steering-wheel model.
    auxSensi = gameData.GetKey("control") == 1 ? 3 : 6;
    show(retrovisores, gameData.GetKey("showMirror", 0) == 1);
    show(Motorista, true);
    auxVolante = 100;

    // Must come before TrocarSom below, which also sets the volume of this source.
    if (PenteTurbina && SomDoMotor && SomDoMotor->transform().childCount() > 0)
        SomPenteTurbina = SomDoMotor->transform().child(0).gameObject()
                              .getComponentInChildren<engine::AudioSource>();
    ResetSetas();
    TrocarSom(true);
    // Rest rotations have to be read before the first Panel() call turns the needles.
    orgKMHRot = restOf(KMHNeedle);
    orgRPMRot = restOf(RPMNeedle);
    orgFuelRot = restOf(FuelNeedle);
}

void CaminhaoMove::update() {
    const float dt = world().time().deltaTime();
    Panel();

    // Closes a fraction of the gap each frame; the clamp stops a long frame from overshooting. At
    // full lock from 0, with dt 0.02 and auxSensi 6, the first step is 0.12 of 100, or 12 degrees.
    angleRotation += (ComandosMoveX * static_cast<float>(auxVolante) - angleRotation) *
                     engine::clamp01(dt * static_cast<float>(auxSensi));
    if (VolanteMesh) {
        engine::Transform& volante = VolanteMesh->transform();
        const engine::Vec3 euler = volante.localEulerAngles();
        volante.setLocalEulerAngles({euler.x, euler.y, angleRotation});
    }

    // Four times the body's speed in m/s: 10 m/s reads as 40. Gear bands, the steering reduction
    // and the reverse limit are all compared with this scaled figure.
    Velocity = corpoRigido ? glm::length(corpoRigido->velocity()) * 4.f : 0.f;

    for (const auto& wheel : DirRodas) brakeOrRelease(wheel);
    for (const auto& wheel : AcelRodas) {
        if (!wheel) continue;
        if (freiando) {
            wheel->setBrakeTorque(Freio);
            wheel->setMotorTorque(0.f);
        } else {
            // With the throttle released, a tenth of the brake torque slows the truck; any
            // throttle, either way, lifts it.
            wheel->setBrakeTorque(ComandosMoveY != 0.f ? 0.f : Freio / 10.f);
        }
    }
    for (const auto& wheel : OutRodas) {
        if (!wheel) continue;
        // Written before brakeOrRelease so that a held brake can set this torque back to zero.
        if (EngineOn) wheel->setMotorTorque(Velocity < kCreepBelow ? ComandosMoveY * kCreepTorque : 0.f);
        brakeOrRelease(wheel);
    }
    // Runs before steer(), so the second axle follows the angle the front wheels were given in the
    // previous frame.
    if (ColliderAltEsq) RodasAlt();
    steer(dt);

    if (EngineOn && Combustivel > 0.f) runEngine(dt);
}

// Motor torque is touched only while braking; on release it is left to whichever code drives the
// wheel.
void CaminhaoMove::brakeOrRelease(const engine::Ref<engine::WheelCollider>& wheel) const {
    if (!wheel) return;
    if (freiando) {
        wheel->setBrakeTorque(Freio);
        wheel->setMotorTorque(0.f);
    } else {
        wheel->setBrakeTorque(0.f);
    }
}

void CaminhaoMove::steer(float deltaTime) {
    float target = AnguloDirRodas * ComandosMoveX;
    // At 80 the target is halved, so 40 degrees of lock become 20. At exactly 40 the factor is 1,
    // which keeps the change free of a jump.
    if (Velocity >= kSteerReductionFrom) target *= kSteerReductionFrom / Velocity;
    const float rate = engine::clamp01(deltaTime * static_cast<float>(auxSensi));
    for (const auto& wheel : DirRodas) {
        if (!wheel) continue;
        const float angle = wheel->steerAngle();
        wheel->setSteerAngle(angle + (target - angle) * rate);
    }
}

void CaminhaoMove::RodasAlt() {
    // The second axle turns less than the first: 32 degrees in front give 20 here. Each side is
    // checked separately, as either collider may be absent.
    if (DirRodas.size() > 0 && DirRodas[0] && ColliderAltEsq)
        ColliderAltEsq->setSteerAngle(DirRodas[0]->steerAngle() / 1.6f);
    if (DirRodas.size() > 1 && DirRodas[1] && ColliderAltDir)
        ColliderAltDir->setSteerAngle(DirRodas[1]->steerAngle() / 1.6f);
    brakeOrRelease(ColliderAltEsq);
    brakeOrRelease(ColliderAltDir);
}

void CaminhaoMove::runEngine(float deltaTime) {
    switch (MarchaAtual) {
        case Marchas::Tras: reverseGear(); break;
        case Marchas::Neutro: neutralGear(deltaTime); break;
        case Marchas::Frente: forwardGear(deltaTime); break;
    }
    // Set after the gear methods, which have just updated RPM. Fuel below burns at a constant rate
    // whatever the throttle: 0.07 units per second empties 100 units in about 24 minutes.
    if (SomDoMotor) SomDoMotor->setPitch(RPM + defaultPitch);
    Combustivel -= Consumo * deltaTime;
}

void CaminhaoMove::reverseGear() {
    MarchasAtual = "Marcha Ré";
    if (!cambio.empty()) Torque = cambio.front().forca;
    RPM = Velocity / 100.f + ComandosMoveY * 0.2f;
    // The sign is flipped so that positive throttle drives backwards; at the speed limit the
    // torque drops to zero.
    driveWheels(Velocity < LimiteVelocidadeTras ? -ComandosMoveY * Torque : 0.f);
}

// Eases revs on a scale of 0 to 5, then stores a sixth of it, so full throttle settles at about
// 0.83. Revs fall faster (2 per second) than they rise (1.5), and negative throttle is clamped to
// 0.
void CaminhaoMove::neutralGear(float deltaTime) {
    float revs = RPM * 6.f;
    const bool released = ComandosMoveY == 0.f;
    const float target = released ? 0.f : ComandosMoveY * 5.f;
    revs += (target - revs) * engine::clamp01(deltaTime * (released ? 2.f : 1.5f));
    RPM = engine::clamp(revs, 0.f, 5.f) / 6.f;
    MarchasAtual = "Neutro";
}

void CaminhaoMove::forwardGear(float deltaTime) {
    for (std::size_t i = 0; i < cambio.size(); ++i) {
        const Cambio& gear = cambio[i];
        // Both bounds are exclusive, so a speed exactly on one matches no gear through that band.
        // With no match, Torque, RPM and the gear name keep their last values. The strict test
        // also keeps the division below from having a zero divisor.
        if (!(gear.min < Velocity && Velocity < gear.max)) continue;
        const int index = static_cast<int>(i);
        Torque = gear.forca;
        const float band = (Velocity - gear.min) / (gear.max - gear.min);
        // For a 20 to 40 band at speed 30, index 1 and full throttle, the target is 0.5 / 3 -
        // 0.012 + 0.4, about 0.555.
        RPM += (band / 3.f - 0.012f * static_cast<float>(index) + ComandosMoveY * 0.4f - RPM) *
               engine::clamp01(deltaTime * 4.f);
        MarchasAtual = "Marcha ";
        MarchasAtual += std::to_string(index + 1);
        if (PenteTurbina) {
            // Sounds only on an upshift under throttle. auxMarcha also follows downshifts, so the
            // next upshift can sound again.
            if (index > auxMarcha && ComandosMoveY > 0.2f && SomPenteTurbina) SomPenteTurbina->play();
            auxMarcha = index;
        }
    }
    const bool belowTopGear = !cambio.empty() && Velocity < cambio.back().max;
    driveWheels(belowTopGear ? Torque * ComandosMoveY : 0.f);
}

void CaminhaoMove::driveWheels(float torque) {
    for (const auto& wheel : AcelRodas)
        if (wheel) wheel->setMotorTorque(torque);
}

void CaminhaoMove::Panel() {
    const engine::Vec3 axis = needleAxis(needleRotateAround);
    // Half a tank turns the fuel needle 90 degrees and a speed of 60 turns the speed needle 120,
    // both with a multiplier of 1.
    turnNeedle(RPMNeedle, orgRPMRot, -180.f * RPM * RPMMultiplier, axis);
    turnNeedle(KMHNeedle, orgKMHRot, -2.f * Velocity * KMHMultiplier, axis);
    const float fill = Combustivel / static_cast<float>(Capacidade);
    turnNeedle(FuelNeedle, orgFuelRot, -180.f * fill * FuelMultiplier, axis);

    if (KMHDigital) {
        char digits[16];
        // The cast drops the fraction, so 59.9 shows 59. to_chars writes no terminator, hence the
        // assignment from a pointer range.
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(Velocity)).ptr;
        KMHDigital->text.assign(digits, end);
    }
}

void CaminhaoMove::Setas(int Dir) {
    // Stops a blink already running, so two never toggle SetaBool against each other.
    ResetSetas();
    if (Dir != 0) startRoutine(SetaFunc(Dir));
}

engine::Routine CaminhaoMove::SetaFunc(int Dir) {
    // Has no exit of its own: it runs until ResetSetas stops it. SetaBool starts false, so the
    // first pass lights the lamp.
    for (;;) {
        SetaBool = !SetaBool;
        if (SomDaSeta) SomDaSeta->play();
        if (Dir == -1) show(setasL, SetaBool);
        if (Dir == 1) show(setasR, SetaBool);
        engine::WaitAwaiter phase = engine::seconds(kBlinkSeconds);  // named: see Routine.h
        co_await phase;
    }
}

void CaminhaoMove::ResetSetas() {
    show(setasL, false);
    show(setasR, false);
    SetaBool = false;
    stopAllRoutines();
}

void CaminhaoMove::TrocarSom(bool Ext) {
    // Without an outside clip nothing changes, not even the flag that somExterno() reports.
    if (!SomExterno) return;
    somExterno_ = Ext;
    if (SomDoMotor) {
        SomDoMotor->setClip(Ext ? SomExterno : SomInterno);
        SomDoMotor->setVolume(Ext ? VolumeExt : VolumeInt);
    }
    if (PenteTurbina && SomPenteTurbina) SomPenteTurbina->setVolume(Ext ? 0.7f : 0.3f);
    if (EngineOn && SomDoMotor) SomDoMotor->play();
}

void CaminhaoMove::onCollisionEnter(const engine::Collision& collision) {
    if (collision.transform().gameObject().compareTag(kDriverOnFoot)) return;
    if (canvasConfig) canvasConfig->Crash();
}

void CaminhaoMove::onTriggerEnter(engine::Collider& other) {
    if (isDriverOnFoot(other) && canvasConfig) show(canvasConfig->botaoEntrar, true);
}

void CaminhaoMove::onTriggerExit(engine::Collider& other) {
    if (isDriverOnFoot(other) && canvasConfig) show(canvasConfig->botaoEntrar, false);
}

}  // namespace game
