/*
 * Builds the six-wheeled truck that driving tests share and steps its world. The constructor first
 * writes any saved options, then makes the ground, body, wheels, sounds and cab in one construct
 * block, keeping pointers to what tests inspect, and runs one frame so that everything starts. A
 * test then usually lets the truck settle, starts the engine and advances with frames(), or with
 * frameAt() when the truck must read an exact speed.
 */
#include "tests/game/Trucks/TruckScene.h"

#include <cstdint>
#include <string>

#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Save/GameDatabase.h"
#include "game/Trucks/COM.h"

namespace trucktest {

namespace reference {
// The bands meet end to start, so no speed from -1 to 110 falls between gears, and torque drops as
// speed rises. Position gives the gear number: 50 km/h is in the fifth band, with 1500 of torque,
// shown as "Marcha 5".
std::vector<game::Cambio> cambio() {
    // The first band starts below zero so that a truck at rest is in first gear.
    return {{-1.f, 12.f, 3000.f}, {12.f, 24.f, 2500.f}, {24.f, 36.f, 2100.f}, {36.f, 48.f, 1800.f},
            {48.f, 60.f, 1500.f}, {60.f, 75.f, 1250.f}, {75.f, 90.f, 1050.f}, {90.f, 110.f, 850.f}};
}
}  // namespace reference

namespace {

// Silence, despite the name: the samples are all zero, and 2 s gives 2000 of them.
std::shared_ptr<const engine::AudioClip> tone(const char* name, double seconds) {
    const int rate = 1000;
    return engine::AudioClip::fromInt16(name, 1, rate,
                                        std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate)));
}

// The position is relative to the parent, and without one the child sits at the parent's origin.
engine::GameObject& child(engine::World& world, engine::GameObject& parent, const char* name,
                          const engine::Vec3& at = engine::Vec3(0.f)) {
    engine::GameObject& object = world.createObject(name, &parent.transform());
    object.transform().setLocalPosition(at);
    return object;
}

// Every wheel hangs at the same height with the same tuning, so only x (negative on the left) and
// z (positive towards the front) tell them apart.
engine::WheelCollider& wheel(engine::World& world, engine::GameObject& parent, const char* name, float x, float z) {
    auto& w = child(world, parent, name, {x, 0.6f, z}).addComponent<engine::WheelCollider>();
    w.setRadius(reference::kWheelRadius);
    w.setMass(reference::kWheelMass);
    w.setSuspensionDistance(reference::kSuspension);
    w.setSpring(reference::kSpring);
    w.setDamper(reference::kDamper);
    return w;
}

}  // namespace

TruckScene::TruckScene(const TruckOptions& options) {
    // Done before the world exists, so the truck finds the values when it starts. With neither
    // option set the store isn't touched, which leaves the game's own defaults in force.
    if (options.control || options.showMirror) {
        // The store is loaded, changed and saved back, so its other keys keep their values.
        game::GameData store = game::GameDatabase::LoadGame();
        if (options.control) store.SetKey("control", *options.control);
        if (options.showMirror) store.SetKey("showMirror", *options.showMirror);
        game::GameDatabase::SaveGame(store);
    }
    // Two separate clips kept as members, so a test can tell by pointer which of them the engine
    // is playing.
    outside = tone("motor-externo", 2.0);
    inside = tone("motor-interno", 2.0);

    world.construct([&] {
        // Without this option the HUD, its sound and the enter button stay null in the scene.
        if (options.hud) {
            engine::GameObject& canvas = world.createObject("Canvas");
            hud = &canvas.addComponent<game::CanvasConfig>();
            hudSound = &canvas.addComponent<engine::AudioSource>();
            hud->sounds.audioSource = hudSound;
            hud->sounds.CrashSound = tone("batida", 0.5);
            enterButton = &child(world, canvas, "BotaoEntrar");
            enterButton->setActive(false);
            hud->botaoEntrar = enterButton;
        }
        engine::GameObject& ground = world.createObject("Chao");
        // The box is 1 thick and centred at -0.5, so its top is at y = 0. It reaches 1000 each
        // way: 40 s at 60 km/h shown, which is 15 a second, uses 600 of that.
        ground.transform().setPosition({0.f, -0.5f, 0.f});
        ground.addComponent<engine::BoxCollider>().setSize({2000.f, 1.f, 2000.f});

        body = &world.createObject("Caminhao");
        body->setTag("Player");
        body->transform().setPosition({0.f, 0.1f, 0.f});
        rigidbody = &body->addComponent<engine::Rigidbody>();
        rigidbody->setMass(reference::kMass);
        auto& chassis = body->addComponent<engine::BoxCollider>();
        chassis.setSize({2.5f, 1.f, 8.f});
        // With a height of 1 the chassis spans 0.8 to 1.8 above the body's origin, clear of the
        // wheel mounts at 0.6.
        chassis.setCenter({0.f, 1.3f, 0.f});
        // Where the driver on foot is offered the way back into the cab.
        auto& porta = child(world, *body, "Porta", {-1.8f, 1.f, 2.8f}).addComponent<engine::BoxCollider>();
        porta.setSize({1.5f, 2.f, 2.f});
        // The door volume overlaps the side of the chassis and sticks out from it. As a trigger it
        // detects without acting as a solid part of the truck.
        porta.setTrigger(true);
        child(world, *body, "CentroDeMassa", {0.f, 0.5f, -0.4f}).addComponent<game::COM>();

        front = {&wheel(world, *body, "RodaDianteiraEsq", -1.05f, 2.8f),
                 &wheel(world, *body, "RodaDianteiraDir", 1.05f, 2.8f)};
        driven = {&wheel(world, *body, "RodaTracaoEsq", -1.05f, -1.3f),
                  &wheel(world, *body, "RodaTracaoDir", 1.05f, -1.3f)};
        // Left comes before right in each pair. The second steered axle below relies on it when it
        // takes tag[0] as left and tag[1] as right.
        tag = {&wheel(world, *body, "RodaTrucadaEsq", -1.05f, -2.7f),
               &wheel(world, *body, "RodaTrucadaDir", 1.05f, -2.7f)};

        engine::GameObject& motor = child(world, *body, "Motor", {0.f, 1.f, 3.f});
        engineSound = &motor.addComponent<engine::AudioSource>();
        engineSound->setLoop(true);
        turboSound = &child(world, motor, "Turbina").addComponent<engine::AudioSource>();
        clickSound = &child(world, *body, "Seta").addComponent<engine::AudioSource>();
        clickSound->setClip(tone("clique", 0.05));

        truck = &body->addComponent<game::CaminhaoMove>();
        game::CaminhaoMove& t = *truck;
        for (auto* w : driven) t.AcelRodas.emplace_back(w);
        for (auto* w : front) t.DirRodas.emplace_back(w);
        // The rear pair is either steered or listed among the free-rolling wheels, not both.
        if (options.secondSteeredAxle) {
            t.ColliderAltEsq = tag[0];
            t.ColliderAltDir = tag[1];
        } else {
            for (auto* w : tag) t.OutRodas.emplace_back(w);
        }
        t.Freio = reference::kFreio;
        t.AnguloDirRodas = reference::kAnguloDirRodas;
        t.LimiteVelocidadeTras = reference::kLimiteVelocidadeTras;
        t.cambio = reference::cambio();
        t.Destino = options.destino;
        t.Combustivel = 100.f;
        t.SomDoMotor = engineSound;
        t.SomDaSeta = clickSound;
        t.PenteTurbina = options.turbo;
        t.SomExterno = outside;
        t.SomInterno = inside;

        engine::GameObject& cab = child(world, *body, "Cabine", {0.f, 1.6f, 3.2f});
        volante = &child(world, cab, "Volante");
        volante->transform().setLocalEulerAngles({20.f, 0.f, 0.f});
        t.VolanteMesh = volante;
        driver = &child(world, cab, "Motorista");
        driver->setActive(false);
        t.Motorista = driver;
        mirrors = &child(world, cab, "Retrovisores");
        t.retrovisores = mirrors;
        load = &child(world, *body, "CargaLona");
        load->setActive(false);
        t.CargaLona = load;
        // Without the cab the needles, digital speed, signal lamps and brake lights are neither
        // built nor given to the truck, and the scene's pointers to them stay null.
        if (options.cab) {
            kmhNeedle = &child(world, cab, "PonteiroKMH");
            rpmNeedle = &child(world, cab, "PonteiroRPM");
            fuelNeedle = &child(world, cab, "PonteiroCombustivel");
            // Rest poses that are not the identity, to see that the sweep starts from them.
            kmhNeedle->transform().setLocalEulerAngles({0.f, 30.f, 0.f});
            rpmNeedle->transform().setLocalEulerAngles({10.f, 0.f, 0.f});
            fuelNeedle->transform().setLocalEulerAngles({0.f, 0.f, 45.f});
            t.KMHNeedle = kmhNeedle;
            t.RPMNeedle = rpmNeedle;
            t.FuelNeedle = fuelNeedle;
            digital = &child(world, cab, "Velocimetro").addComponent<engine::Label>();
            t.KMHDigital = digital;
            setaL = &child(world, *body, "SetaEsq");
            setaR = &child(world, *body, "SetaDir");
            t.setasL = setaL;
            t.setasR = setaR;
            brakeLights = &child(world, *body, "LuzesFreio");
            brakeLights->setActive(false);
            t.luzesFreio = brakeLights;
        }
    });
    world.frame(1.f / 60.f);  // starts
}

void TruckScene::settle() {
    // Three seconds at the default frame length.
    frames(180);
}

void TruckScene::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) world.frame(dt);
}

void TruckScene::frameAt(float kmh, float dt) {
    // The time left to the next physics step: at a fraction of 0.25 and a step of 0.02 s it is
    // 0.75 × 0.02 = 0.015 s. The extra microsecond makes sure that rounding doesn't stop just
    // short of the step. This frame is a full one for the world, so each call runs two frames, the
    // first at the old speed.
    const float untilStep = (1.f - world.time().fixedStepFraction()) * world.time().fixedDeltaTime();
    world.frame(untilStep + 1e-6f);
    // Follows the body's own forward, so it still works after a turn. Any sideways or vertical
    // speed is dropped.
    rigidbody->setVelocity(body->transform().forward() * (kmh / 4.f));
    world.frame(dt);
}

void TruckScene::startEngine(game::Marchas gear) {
    truck->EngineOn = true;
    truck->MarchaAtual = gear;
}

// A length has no sign, so reversing also reads positive, and bouncing adds to it. A body speed of
// 15 shows as 60.
float TruckScene::shownSpeed() const { return glm::length(rigidbody->velocity()) * 4.f; }

}  // namespace trucktest
