#include "content/AI/CarTemplates.h"

#include <memory>
#include <string>

#include "content/Art/Shapes.h"
#include "content/Data/Layers.h"
#include "content/Map/MeshBuilder.h"
#include "content/Sounds/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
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

constexpr float kFolgaLado = 0.3f;    // m the crash volume reaches past each side
constexpr float kFolgaFrente = 1.0f;  // m, past the nose and the tail

enum Run : std::size_t { kPintura, kVidro, kPreto, kFarol, kLanterna, kRuns };

enum class Forma { Hatch, Sedan, Picape, Furgao, Onibus };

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
    std::vector<std::shared_ptr<engine::Material>> corpo;  // by run
    std::shared_ptr<engine::Material> pneu, calota;
};

const Materiais& materiais() {
    static const Materiais m{{material("CarroPintura", Color::white(), engine::Finish::Paint),
                              material("CarroVidro", {0.12f, 0.16f, 0.2f, 1.f}, engine::Finish::Glass),
                              material("CarroPreto", {0.06f, 0.06f, 0.07f, 1.f}, engine::Finish::Rubber),
                              material("CarroFarol", {1.f, 0.97f, 0.85f, 1.f}, engine::Finish::Glass, true),
                              material("CarroLanterna", {0.8f, 0.05f, 0.04f, 1.f}, engine::Finish::Glass, true)},
                             material("CarroPneu", {0.05f, 0.05f, 0.05f, 1.f}, engine::Finish::Rubber),
                             material("CarroCalota", {0.7f, 0.7f, 0.72f, 1.f}, engine::Finish::Chrome)};
    return m;
}

// Boxes standing on a foot point: the body, the glasshouse, bumpers and lamps.
std::shared_ptr<engine::Mesh> corpo(const Modelo& m) {
    MeshBuilder b(kRuns);
    const float w = m.largura, l = m.comprimento, h = m.altura, base = m.roda * 0.9f;
    const float front = l / 2.f, rear = -l / 2.f;
    auto slab = [&](std::size_t run, float z0, float z1, float y0, float y1, float width) {
        b.box(run, {0.f, y0, (z0 + z1) / 2.f}, {width, y1 - y0, z1 - z0}, 0.f);
    };
    const float cintura = base + (h - base) * 0.45f;  // where the windows start
    switch (m.forma) {
    case Forma::Hatch:
    case Forma::Sedan: {
        const float trunk = m.forma == Forma::Sedan ? 0.9f : 0.15f;
        slab(kPintura, rear, front, base, cintura, w);
        slab(kPintura, rear + trunk, front - 1.3f, cintura, h - 0.06f, w - 0.12f);
        slab(kPintura, rear + trunk + 0.1f, front - 1.4f, h - 0.06f, h, w - 0.3f);
        slab(kVidro, rear + trunk + 0.05f, front - 1.35f, cintura + 0.05f, h - 0.1f, w - 0.08f);
        break;
    }
    case Forma::Picape:
        slab(kPintura, rear, front, base, cintura, w);
        slab(kPintura, front - 2.6f, front - 1.2f, cintura, h, w - 0.1f);
        slab(kVidro, front - 2.55f, front - 1.15f, cintura + 0.05f, h - 0.08f, w - 0.06f);
        // the bed's side walls and tailgate
        b.box(kPintura, {w / 2.f - 0.06f, cintura, rear + 1.3f}, {0.12f, 0.35f, 2.6f}, 0.f);
        b.box(kPintura, {-w / 2.f + 0.06f, cintura, rear + 1.3f}, {0.12f, 0.35f, 2.6f}, 0.f);
        b.box(kPintura, {0.f, cintura, rear + 0.06f}, {w, 0.35f, 0.12f}, 0.f);
        b.box(kPreto, {0.f, cintura, rear + 1.3f}, {w - 0.24f, 0.02f, 2.5f}, 0.f);
        break;
    case Forma::Furgao:
        slab(kPintura, rear, front - 0.9f, base, h, w);
        slab(kPintura, front - 0.9f, front, base, cintura, w);
        slab(kVidro, front - 1.f, front - 0.5f, cintura, h - 0.25f, w - 0.1f);
        slab(kVidro, front - 2.f, front - 0.9f, cintura + 0.1f, h - 0.3f, w + 0.02f);
        break;
    case Forma::Onibus:
        slab(kPintura, rear, front, base, h, w);
        slab(kVidro, rear + 0.6f, front - 0.3f, cintura, h - 0.35f, w + 0.02f);
        slab(kVidro, front - 0.3f, front + 0.02f, cintura - 0.3f, h - 0.3f, w - 0.2f);
        b.box(kPintura, {0.f, h, 0.f}, {w - 0.4f, 0.15f, l * 0.4f}, 0.f);  // roof unit
        break;
    }
    // bumpers, lamps and the dark sill under the body
    slab(kPreto, front - 0.05f, front + 0.08f, base - 0.05f, base + 0.25f, w);
    slab(kPreto, rear - 0.08f, rear + 0.05f, base - 0.05f, base + 0.25f, w);
    slab(kPreto, rear + 0.2f, front - 0.2f, base - 0.12f, base, w - 0.1f);
    for (float side : {-1.f, 1.f}) {
        b.box(kFarol, {side * (w / 2.f - 0.3f), base + 0.35f, front + 0.02f}, {0.34f, 0.16f, 0.06f}, 0.f);
        b.box(kLanterna, {side * (w / 2.f - 0.2f), base + 0.4f, rear - 0.02f}, {0.22f, 0.2f, 0.06f}, 0.f);
    }
    return b.finish(m.nome);
}

engine::GameObject& montar(engine::World& world, const Modelo& m, const std::shared_ptr<engine::Mesh>& mesh) {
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
    // The crash volume: a little wider than the car and a metre longer at each end, more
    // than a head-on meeting at 180 km/h closes in one 20 ms step. Only the truck's layer meets it.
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
            cilindro(world, pivot.transform(), "Pneu", Vec3(0.f), m.roda, 0.24f, Eixo::X, mat.pneu);
            // A bar across the hub shows the wheel turning.
            caixa(world, pivot.transform(), "Calota", {side * 0.125f, 0.f, 0.f}, {0.02f, m.roda * 1.2f, m.roda * 0.3f}, mat.calota);
            car.wheels.push_back(&pivot);
        }
    return root;
}

}  // namespace

const std::vector<CarTemplate>& carTemplates() {
    static const std::vector<CarTemplate> all = [] {
        std::vector<CarTemplate> out;
        for (const Modelo& m : kModelos) {
            auto mesh = corpo(m);
            out.push_back({{"Carro" + m.nome, [&m, mesh](engine::World& w) -> engine::GameObject& { return montar(w, m, mesh); }},
                           m.peso,
                           m.velocidade});
        }
        return out;
    }();
    return all;
}

}  // namespace content
