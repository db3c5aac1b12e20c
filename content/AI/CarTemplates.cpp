#include "content/AI/CarTemplates.h"

#include <memory>
#include <string>

#include "content/AI/CarBodies.h"
#include "content/AI/CarWheels.h"
#include "content/Art/Shapes.h"
#include "content/Data/Layers.h"
#include "content/Sounds/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/AI/AIVehicle.h"
#include "game/AI/RandomMat.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kFolgaLado = 0.15f;   // m the crash volume reaches past each side
constexpr float kFolgaFrente = 0.5f;  // m, past the nose and the tail
constexpr float kLarguraRoda = 0.24f;  // m, a tyre's width

// One kind of car: its sizes in metres (width across x, length along z, the car stands
// on y = 0 and faces +z), its speed and weight.
struct Modelo {
    std::string nome;
    Forma forma;
    float largura, comprimento, altura;  // m, the body's box
    float roda;                          // m, wheel radius
    float entreEixos;                    // m, between the axles
    float massa;                         // kg
    int velocidade;                      // km/h
    float peso;                          // spawn weight
};

const Modelo kModelos[] = {
    {"Hatch", Forma::Hatch, 1.7f, 3.8f, 1.45f, 0.3f, 2.4f, 1000.f, 50, 30.f},
    {"Sedan", Forma::Sedan, 1.8f, 4.6f, 1.42f, 0.32f, 2.7f, 1300.f, 60, 30.f},
    {"Picape", Forma::Picape, 1.9f, 5.2f, 1.8f, 0.38f, 3.1f, 1900.f, 55, 15.f},
    {"Furgao", Forma::Furgao, 1.95f, 5.f, 2.3f, 0.35f, 3.f, 2200.f, 50, 15.f},
    {"Onibus", Forma::Onibus, 2.5f, 10.f, 3.f, 0.5f, 5.6f, 9000.f, 45, 10.f},
};

std::shared_ptr<engine::Material> material(const char* name, Color c, engine::Finish finish, bool lit = false) {
    auto m = std::make_shared<engine::Material>(name, c);
    m->setFinish(finish);
    m->setEmission(lit);
    return m;
}

struct Materiais {
    std::vector<std::shared_ptr<engine::Material>> corpo, roda;  // by run
};

const Materiais& materiais() {
    static const Materiais m = [] {
        Materiais out;
        out.corpo = {material("CarroPintura", Color::white(), engine::Finish::Paint),
                     material("CarroVidro", {0.12f, 0.16f, 0.2f, 1.f}, engine::Finish::Glass),
                     material("CarroPreto", {0.06f, 0.06f, 0.07f, 1.f}, engine::Finish::Rubber),
                     material("CarroFarol", {1.f, 0.97f, 0.85f, 1.f}, engine::Finish::Glass, true),
                     material("CarroLanterna", {0.8f, 0.05f, 0.04f, 1.f}, engine::Finish::Glass, true)};
        out.roda = {material("CarroPneu", {0.05f, 0.05f, 0.05f, 1.f}, engine::Finish::Rubber),
                    material("CarroCalota", {0.7f, 0.7f, 0.72f, 1.f}, engine::Finish::Chrome), out.corpo[kPreto]};
        return out;
    }();
    return m;
}

engine::GameObject& montar(engine::World& world, const Modelo& m, const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<engine::Mesh>& wheel) {
    const Materiais& mat = materiais();
    engine::GameObject& root = world.createObject(m.nome);
    root.setTag("AI");
    root.setLayer(layer::kTrafego);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(m.massa);
    body.setIsKinematic(true);
    auto& box = root.addComponent<engine::BoxCollider>();
    const float base = m.roda * 0.5f;
    box.setSize({m.largura, m.altura - base, m.comprimento});
    box.setCenter({0.f, base + (m.altura - base) / 2.f, 0.f});
    // The crash volume: a little wider and longer than the car, as much as a head-on meeting
    // at 90 km/h closes in one 20 ms step, and no more, so a near miss leaves the car be.
    // Only the truck's layer meets it.
    engine::GameObject& alcance = world.createObject("Alcance", &root.transform());
    alcance.setLayer(layer::kSoCaminhao);
    auto& volume = alcance.addComponent<engine::BoxCollider>();
    volume.setSize(box.size() + Vec3(2.f * kFolgaLado, 0.f, 2.f * kFolgaFrente));
    volume.setCenter(box.center());
    volume.setTrigger(true);
    auto& motor = root.addComponent<engine::AudioSource>();
    motor.setClip(sounds().get(sound::CarEngine));
    motor.setLoop(true);
    motor.setSpatial(true);
    motor.setDistances(4.f, 50.f);
    motor.setVolume(0.5f);
    motor.setPlayOnAwake(true);

    engine::GameObject& shell = world.createObject("Carroceria", &root.transform());
    shell.addComponent<engine::MeshRenderer>(mesh).setMaterials(mat.corpo);
    shell.addComponent<game::RandomMat>().IndexPrincipal = kPintura;

    engine::GameObject& sensor = world.createObject("Sensor", &root.transform());
    // High enough to meet the truck's chassis over its wheels, low enough for a hatchback's boot.
    sensor.transform().setLocalPosition({0.f, 1.f, m.comprimento / 2.f + 0.2f});
    auto& horn = sensor.addComponent<engine::AudioSource>();
    horn.setClip(sounds().get(sound::Horn));
    horn.setSpatial(true);
    horn.setDistances(6.f, 80.f);

    auto& car = root.addComponent<game::AIVehicle>();
    car.maxVelocity = m.velocidade;
    car.sensorStartPosition = &sensor;
    car.colliderLayer = engine::layerBit(layer::kTrafego) | engine::layerBit(layer::kTruck) | engine::layerBit(layer::kSinal) |
                        engine::layerBit(layer::kProtecao);
    car.sinalLayer = layer::kSinal;
    for (float z : {m.entreEixos / 2.f, -m.entreEixos / 2.f})
        for (float side : {-1.f, 1.f}) {
            engine::GameObject& pivot = grupo(world, root.transform(), "Roda", {side * (m.largura / 2.f - 0.15f), m.roda, z});
            engine::GameObject& tyre = world.createObject("Pneu", &pivot.transform());
            tyre.addComponent<engine::MeshRenderer>(wheel).setMaterials(mat.roda);
            // The wheel's outer face out from the car on either side.
            if (side < 0.f) tyre.transform().setLocalRotation(engine::euler(0.f, 180.f, 0.f));
            car.wheels.push_back(&pivot);
        }
    return root;
}

}  // namespace

const std::vector<CarTemplate>& carTemplates() {
    static const std::vector<CarTemplate> all = [] {
        std::vector<CarTemplate> out;
        for (const Modelo& m : kModelos) {
            auto mesh = carBodyMesh({m.nome, m.forma, m.largura, m.comprimento, m.altura, m.roda});
            auto wheel = carWheelMesh(m.roda, kLarguraRoda);
            out.push_back({{"Carro" + m.nome,
                            [&m, mesh, wheel](engine::World& w) -> engine::GameObject& { return montar(w, m, mesh, wheel); }},
                           m.peso,
                           m.velocidade});
        }
        return out;
    }();
    return all;
}

}  // namespace content
