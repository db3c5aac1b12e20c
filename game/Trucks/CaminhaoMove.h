#pragma once
// The truck: turns the controls into wheel torques, brake torques and steering angles
// each frame, shows speed, revs and fuel on the dashboard, blinks, lights the brake
// lamps and plays the engine. There is no gearbox beyond the table of speed bands in
// `cambio`: the lever picks forward, neutral or reverse and the gear follows the speed.
//
// Authored with the truck template: truckDatabase, AcelRodas, DirRodas, OutRodas, ColliderAltEsq,
// ColliderAltDir, Freio, AnguloDirRodas, LimiteVelocidadeTras, cambio, CargaLona,
// VolanteMesh, hasExtraWheels, localSair, Motorista, retrovisores, luzesFreio, setasL,
// setasR, SomDoMotor, SomDaSeta, PenteTurbina, SomExterno, SomInterno, VolumeExt,
// VolumeInt, defaultPitch, needleRotateAround, KMHNeedle, RPMNeedle, FuelNeedle, the
// three needle multipliers and KMHDigital. Written by the controls: ComandosMoveX,
// ComandosMoveY, MarchaAtual, EngineOn and Freiando. Written from the truck record by
// the driving scene manager: Combustivel, Destino, Lucro, UltimoLugar, varCarreta.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Label.h"
#include "game/Trucks/Cambio.h"
#include "game/Trucks/Marchas.h"
#include "game/Trucks/NeedleRotateAround.h"
#include "game/Trucks/SO/TruckDatabase.h"

namespace game {

class CanvasConfig;
class TruckTrailer;

class CaminhaoMove : public engine::Component,
                     public engine::CollisionListener,
                     public engine::TriggerListener {
public:
    using Wheels = std::vector<engine::Ref<engine::WheelCollider>>;

    const TruckDatabase* truckDatabase = nullptr;  // its catalogue entry; not read here
    Wheels AcelRodas;  // driven: engine torque and brake
    Wheels DirRodas;   // steered front axle; 0 is the left wheel, 1 the right
    Wheels OutRodas;   // the rest: brake, and a creep torque at walking pace
    engine::Ref<engine::WheelCollider> ColliderAltEsq;  // second steered axle, optional
    engine::Ref<engine::WheelCollider> ColliderAltDir;
    float Torque = 0.f;          // motor torque of the gear engaged, N·m
    float Freio = 0.f;           // brake torque per wheel, N·m
    float AnguloDirRodas = 0.f;  // full steering angle, degrees
    float ComandosMoveX = 0.f;   // steering, -1 (left) to 1 (right)
    float ComandosMoveY = 0.f;   // throttle, -1 to 1
    engine::Ref<engine::Rigidbody> corpoRigido;
    float Velocity = 0.f;        // shown speed, km/h, never negative
    Marchas MarchaAtual = Marchas::Neutro;
    float LimiteVelocidadeTras = 0.f;  // top speed in reverse, km/h
    bool EngineOn = false;
    std::vector<Cambio> cambio;  // forward gears, first gear first
    float RPM = 0.f;             // engine-speed figure, about 0 to 0.85
    std::string MarchasAtual;    // gear name for the HUD

    int Destino = 0;       // destination depot id of the job, 0 = no job
    int Lucro = 0;         // pay due on delivery
    int UltimoLugar = 0;   // last depot entered, 0 = none
    int varCarreta = -1;   // carried trailer template, -1 = none

    engine::Ref<engine::GameObject> CargaLona;    // visible load on the body, optional
    engine::Ref<engine::GameObject> VolanteMesh;  // steering-wheel model
    float angleRotation = 0.f;                    // steering-wheel model turn, degrees
    bool hasExtraWheels = false;
    engine::Ref<TruckTrailer> cargaCarreta;       // the coupled trailer, set and cleared by it
    engine::Ref<engine::GameObject> localSair;    // where the driver steps out
    engine::Ref<CanvasConfig> canvasConfig;        // the driving HUD, found at start-up
    int auxSensi = 6;       // steering response rate, per second
    int auxVolante = 100;   // steering-wheel model turn at full lock, degrees
    engine::Ref<engine::GameObject> Motorista;
    engine::Ref<engine::GameObject> retrovisores;
    engine::Ref<engine::GameObject> luzesFreio;   // optional
    engine::Ref<engine::GameObject> setasL;
    engine::Ref<engine::GameObject> setasR;
    bool SetaBool = false;  // blink phase: lamp lit

    int Capacidade = 100;       // tank, fuel units
    float Combustivel = 0.f;    // fuel units
    float Consumo = 0.07f;      // fuel units per second while the engine runs

    engine::Ref<engine::AudioSource> SomDoMotor;
    engine::Ref<engine::AudioSource> SomDaSeta;
    engine::Ref<engine::AudioSource> SomPenteTurbina;  // found at start-up
    bool PenteTurbina = false;
    std::shared_ptr<const engine::AudioClip> SomExterno;
    std::shared_ptr<const engine::AudioClip> SomInterno;
    float VolumeExt = 0.7f;
    float VolumeInt = 1.f;
    float defaultPitch = 1.f;  // engine pitch at RPM 0
    int auxMarcha = 0;         // gear index of the last frame, for the turbo
    NeedleRotateAround needleRotateAround = NeedleRotateAround::YAxis;
    engine::Ref<engine::GameObject> KMHNeedle;  // each needle optional
    engine::Ref<engine::GameObject> RPMNeedle;
    engine::Ref<engine::GameObject> FuelNeedle;
    float KMHMultiplier = 1.f;
    float RPMMultiplier = 1.f;
    float FuelMultiplier = 1.f;
    engine::Ref<engine::Label> KMHDigital;      // optional
    engine::Quat orgKMHRot = engine::kIdentity;  // rest rotations, taken at start-up
    engine::Quat orgRPMRot = engine::kIdentity;
    engine::Quat orgFuelRot = engine::kIdentity;

    bool Freiando() const { return freiando; }
    // Shows the brake lights exactly while the brake is held.
    void Freiando(bool value);

    // Uncouples the trailer, if one is coupled.
    void DetachTrailer();
    // Needles and digital speed.
    void Panel();
    // -1 left, 0 off, 1 right.
    void Setas(int Dir);
    engine::Routine SetaFunc(int Dir);
    void ResetSetas();
    // Engine sound heard outside (true) or in the cab (false).
    void TrocarSom(bool Ext);
    // Which the last TrocarSom chose.
    bool somExterno() const { return somExterno_; }
    // Steering and braking of the second steered axle.
    void RodasAlt();

    void start() override;
    void update() override;
    // A knock against anything but the driver on foot sounds on the HUD; the driver
    // walking up to the cab gets the button to climb in.
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void brakeOrRelease(const engine::Ref<engine::WheelCollider>& wheel) const;
    void steer(float deltaTime);
    void runEngine(float deltaTime);
    void reverseGear();
    void neutralGear(float deltaTime);
    void forwardGear(float deltaTime);
    void driveWheels(float torque);

    bool freiando = false;
    bool somExterno_ = true;
};

}  // namespace game
