#include "content/Fretes/TrailerTemplates.h"

#include <cmath>
#include <memory>

#include "content/Data/Layers.h"
#include "content/Trucks/Art/PaineisAmassaveis.h"
#include "content/Trucks/Art/TruckArt.h"
#include "content/Trucks/Art/WheelModels.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/Trucks/Carretas/TrailerAttachPoint.h"
#include "game/Trucks/Carretas/TruckTrailer.h"
#include "game/Trucks/SO/TiposRodas.h"
#include "game/Trucks/Tuning/Partes/ControleDeAltura.h"

namespace content {
namespace {

using engine::GameObject;
using engine::JointAxis;
using engine::JointMotion;
using engine::Vec3;
using engine::World;

constexpr float kGravity = 9.81f;      // m/s²
constexpr float kKingpinHeight = kAlturaEngate;  // m above the road, coupled
constexpr float kFront = 1.4f;         // m, the body's front ahead of the kingpin
constexpr float kRear = -11.2f;        // m, its rear end
constexpr float kWidth = 2.5f;         // m
constexpr float kAxles[] = {-8.0f, -9.35f};  // m, z of the two rear axles
constexpr float kTrack = 2.0f;         // m between an axle's wheel centres
constexpr float kWheelRadius = 0.52f;  // m, as the tractors' rear wheels
constexpr float kWheelWidth = 0.5f;    // m, twin tyres drawn as one
constexpr float kWheelMass = 60.f;     // kg
constexpr float kTravel = 1.0f;        // m, the travel of a new truck record's axles
constexpr float kTarget = 0.5f;        // the spring's rest point, as a share of the travel
constexpr float kSag = 0.15f;          // m the load presses the spring past its rest
constexpr float kDamping = 0.6f;       // share of critical damping
constexpr float kComZ = -5.0f;         // m: the load's middle, a little ahead of halfway to the axles
constexpr float kComY = 0.8f;          // m above the kingpin, loaded: 2.25 m above the road
constexpr float kLegsZ = -3.2f;        // m, behind the tractor's rear end once coupled
constexpr float kPitchLimit = 15.f;    // degrees each way, nose up or down against the tractor
// The under-run guards: at the rear a bar at a car's bumper height on two uprights from
// the body, along each side two rails from behind the legs to the wheels, so a car behind
// or beside meets them (and its sensors see them) instead of running under the body.
constexpr float kGuardBottom = 0.63f;  // m above the road, coupled
constexpr float kGuardZ = kRear + 0.1f;
constexpr float kGuardWidth = 2.3f;    // m
constexpr float kGuardGap = 0.05f;     // m left under the body, which the guard must not touch
constexpr float kSideGuardFront = kLegsZ + 0.4f;  // m, just clear of the tractor's rear end
constexpr float kSideGuardX = 1.18f;              // m out from the middle
constexpr float kSideRailsEnd = -7.35f;           // m, short of the front tyres

// Share of the weight the rear axles carry; the fifth wheel takes the rest.
float wheelShare() {
    const float axles = (kAxles[0] + kAxles[1]) / 2.f;
    return kComZ / axles;
}

struct BodySize {
    Vec3 centre, size;  // of the body's collider
};

BodySize bodySize(TrailerBody corpo) {
    const float length = kFront - kRear, mid = (kFront + kRear) / 2.f;
    switch (corpo) {
        case TrailerBody::Tanque: return {{0, 1.3f, mid}, {2.3f, 2.6f, length}};
        case TrailerBody::Toras: return {{0, 0.95f, mid}, {kWidth, 1.9f, length}};
        case TrailerBody::Bau:
        case TrailerBody::Conteiner: break;
    }
    return {{0, 1.4f, mid}, {kWidth, 2.8f, length}};
}

void chassis(World& w, engine::Transform& t, const ArtMaterials& m) {
    const float length = kFront - kRear, mid = (kFront + kRear) / 2.f;
    for (float side : {-0.5f, 0.5f})
        caixa(w, t, "Longarina", {side, 0.12f, mid}, {0.14f, 0.24f, length}, m.preto);
    caixa(w, t, "PlacaEngate", {0, -0.07f, 0.1f}, {1.6f, 0.14f, 2.2f}, m.preto);
    cilindro(w, t, "Pino", {0, -0.16f, 0}, 0.06f, 0.1f, Eixo::Y, m.cromado);
    const float guardBottom = kGuardBottom - kKingpinHeight;
    caixa(w, t, "ParachoqueTraseiro", {0, guardBottom + 0.07f, kGuardZ}, {kGuardWidth, 0.14f, 0.12f}, m.preto);
    for (float side : {-0.75f, 0.75f})
        caixa(w, t, "MaoFrancesa", {side, guardBottom / 2.f, kGuardZ}, {0.1f, -guardBottom, 0.08f}, m.preto);
    const float railLength = kSideGuardFront - kSideRailsEnd, railZ = (kSideGuardFront + kSideRailsEnd) / 2.f;
    for (float side : {-1.f, 1.f}) {
        for (float y : {guardBottom + 0.1f, guardBottom + 0.5f})
            caixa(w, t, "ProtecaoLateral", {side * kSideGuardX, y, railZ}, {0.05f, 0.1f, railLength}, m.preto);
        for (float z : {kSideGuardFront - 0.1f, railZ, kSideRailsEnd + 0.1f})
            caixa(w, t, "SuporteLateral", {side * kSideGuardX, guardBottom / 2.f + 0.025f, z},
                  {0.05f, -guardBottom - 0.05f, 0.06f}, m.preto);
    }
    for (float z : kAxles)
        for (float side : {-1.f, 1.f})
            caixa(w, t, "Paralama", {side * kTrack / 2.f, kWheelRadius * 2.f - kKingpinHeight + 0.12f, z},
                  {0.6f, 0.05f, 1.2f}, m.preto);
    for (float side : {-1.f, 1.f}) {
        caixa(w, t, "Lanterna", {side * 1.0f, -0.5f, kRear + 0.02f}, {0.3f, 0.16f, 0.05f}, m.lanterna);
        caixa(w, t, "Lameiro", {side * 1.0f, -0.95f, kAxles[1] - 0.8f}, {0.55f, 0.55f, 0.03f}, m.borracha);
    }
}

void bodyLook(World& w, engine::Transform& t, const TrailerLook& look, const ArtMaterials& m) {
    const auto paint = std::make_shared<engine::Material>(look.nome, look.cor);
    const float length = kFront - kRear, mid = (kFront + kRear) / 2.f;
    switch (look.corpo) {
        case TrailerBody::Bau:
            caixa(w, t, "Bau", {0, 1.45f, mid}, {kWidth, 2.7f, length}, paint);
            caixa(w, t, "Faixa", {0, 0.35f, mid}, {kWidth + 0.02f, 0.16f, length - 0.2f}, m.cromado);
            caixa(w, t, "Portas", {0, 1.45f, kRear - 0.02f}, {2.4f, 2.6f, 0.04f}, m.cromado);
            break;
        case TrailerBody::Conteiner: {
            caixa(w, t, "Prancha", {0, 0.3f, mid}, {kWidth, 0.12f, length}, m.preto);
            caixa(w, t, "Conteiner", {0, 1.68f, mid - 0.1f}, {2.44f, 2.6f, length - 0.4f}, paint);
            for (float z = kRear + 0.5f; z < kFront - 0.3f; z += 0.6f)
                caixa(w, t, "Nervura", {0, 1.68f, z}, {2.48f, 2.5f, 0.06f}, paint);
            caixa(w, t, "Portas", {0, 1.68f, kRear + 0.08f}, {2.3f, 2.5f, 0.04f}, m.cromado);
            break;
        }
        case TrailerBody::Tanque:
            caixa(w, t, "Berco", {0, 0.3f, mid}, {1.6f, 0.16f, length}, m.preto);
            cilindro(w, t, "Tanque", {0, 1.35f, mid - 0.1f}, 1.15f, length - 0.6f, Eixo::Z, paint);
            for (float z : {kFront - 0.4f, kRear + 0.2f})
                cilindro(w, t, "Tampo", {0, 1.35f, z}, 1.1f, 0.08f, Eixo::Z, m.cromado);
            caixa(w, t, "Passarela", {0, 2.52f, mid}, {0.5f, 0.05f, length * 0.8f}, m.preto);
            for (float z : {mid - 3.f, mid, mid + 3.f})
                cilindro(w, t, "Boca", {0, 2.52f, z}, 0.28f, 0.12f, Eixo::Y, m.cromado);
            break;
        case TrailerBody::Toras: {
            caixa(w, t, "Prancha", {0, 0.3f, mid}, {kWidth, 0.12f, length}, m.preto);
            for (float z = kRear + 0.6f; z < kFront; z += 2.4f)
                for (float side : {-1.f, 1.f})
                    caixa(w, t, "Fueiro", {side * 1.2f, 1.2f, z}, {0.1f, 1.7f, 0.1f}, m.preto);
            // Three rows of logs, the top row of two.
            const float r = 0.34f;
            int row = 0;
            for (float y = 0.36f + r; row < 3; y += 2.f * r * 0.87f, ++row) {
                const int count = row == 2 ? 2 : 3;
                for (int i = 0; i < count; ++i) {
                    const float x = (static_cast<float>(i) - (static_cast<float>(count) - 1.f) / 2.f) * 2.f * r;
                    cilindro(w, t, "Tora", {x, y, mid}, r, length - 0.5f, Eixo::Z, paint);
                }
            }
            break;
        }
    }
}

// The guards stop what the body, high above a car's bonnet, does not: a body of their own,
// carried along kinematically, since as part of the trailer's they would deepen the box
// its mass is spread over and the combination would lean and turn otherwise. They meet
// only cars, so they never push their own trailer or the ground. The sides run on past
// the wheels to the tail, invisibly, where the wheels and mudguards stand.
void guards(World& w, engine::Transform& t) {
    auto& physics = w.module<engine::PhysicsWorld>();
    for (int other = 0; other < engine::kLayerCount; ++other)
        physics.ignoreLayerCollision(layer::kProtecao, other, other != layer::kTrafego);
    GameObject& body = w.createObject("Protecoes", &t);
    body.setLayer(layer::kProtecao);
    const float height = kKingpinHeight - kGuardBottom - kGuardGap;
    body.transform().setLocalPosition({0, kGuardBottom - kKingpinHeight + height / 2.f, 0});
    auto slab = [&](const char* name, const Vec3& centre, const Vec3& size) {
        GameObject& go = w.createObject(name, &body.transform());
        go.setLayer(layer::kProtecao);
        go.transform().setLocalPosition(centre);
        go.addComponent<engine::BoxCollider>().setSize(size);
    };
    slab("ColisorProtecaoTraseira", {0, 0, kGuardZ}, {kGuardWidth, height, 0.12f});
    const float length = kSideGuardFront - kRear;
    for (float side : {-1.f, 1.f})
        slab("ColisorProtecaoLateral", {side * kSideGuardX, 0, (kSideGuardFront + kRear) / 2.f}, {0.06f, height, length});
    body.addComponent<engine::Rigidbody>().setIsKinematic(true);
}

engine::WheelCollider& wheel(World& w, engine::Transform& t, const std::string& name, const Vec3& mount,
                             float loadPerWheel) {
    GameObject& go = w.createObject(name, &t);
    go.transform().setLocalPosition(mount);
    auto& collider = go.addComponent<engine::WheelCollider>();
    const float spring = loadPerWheel / kSag;
    collider.setRadius(kWheelRadius);
    collider.setMass(kWheelMass);
    collider.setSuspensionDistance(kTravel);
    collider.setSpring(spring);
    collider.setDamper(kDamping * 2.f * std::sqrt(spring * loadPerWheel / kGravity));
    collider.setTargetPosition(kTarget);
    return collider;
}

GameObject& buildTrailer(World& w, const TrailerLook& look, int idCarga, const ArtMaterials& m) {
    GameObject& root = w.createObject(look.nome);
    engine::Transform& t = root.transform();
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(look.massa);
    body.setInterpolation(engine::Rigidbody::Interpolation::Interpolate);

    // Held at the kingpin: no play along any axis, turning freely about the pin, nodding
    // only as far as the fifth wheel lets it, and leaning with the tractor.
    auto& joint = root.addComponent<engine::ConfigurableJoint>();
    for (JointAxis axis : {JointAxis::X, JointAxis::Y, JointAxis::Z}) joint.setMotion(axis, JointMotion::Locked);
    joint.setMotion(JointAxis::AngularX, JointMotion::Limited);
    joint.setAngularXLimits(-kPitchLimit, kPitchLimit);
    joint.setMotion(JointAxis::AngularY, JointMotion::Free);
    joint.setMotion(JointAxis::AngularZ, JointMotion::Locked);

    const BodySize size = bodySize(look.corpo);
    GameObject& hull = w.createObject("ColisorCarreta", &t);
    auto& box = hull.addComponent<engine::BoxCollider>();
    box.setSize(size.size);
    hull.transform().setLocalPosition(size.centre);

    GameObject& pin = w.createObject("PinoRei", &t);
    pin.transform().setLocalPosition({0, -0.12f, 0});
    auto& pinVolume = pin.addComponent<engine::BoxCollider>();
    pinVolume.setSize({0.12f, 0.24f, 0.12f});
    pinVolume.setTrigger(true);
    pin.addComponent<game::TrailerAttachPoint>();

    GameObject& legs = w.createObject("Pernas", &t);
    const float legLength = kKingpinHeight + kFolgaPernas;
    for (float side : {-0.9f, 0.9f}) {
        GameObject& leg = caixa(w, legs.transform(), "Perna", {side, -legLength / 2.f, kLegsZ},
                                {0.16f, legLength, 0.16f}, m.preto);
        leg.addComponent<engine::BoxCollider>();
        caixa(w, legs.transform(), "Sapata", {side, -legLength + 0.03f, kLegsZ}, {0.4f, 0.06f, 0.4f}, m.preto);
    }

    GameObject& com = w.createObject("COM", &t);
    com.transform().setLocalPosition({0, kComY, kComZ});

    chassis(w, t, m);
    bodyLook(w, t, look, m);
    amassavel(root);

    auto& trailer = root.addComponent<game::TruckTrailer>();
    const float loadPerWheel = look.massa * kGravity * wheelShare() / (2.f * std::size(kAxles));
    // At rest the hub hangs (1 - target) of the travel, less the sag, below its mount.
    const float mountY = kWheelRadius + (1.f - kTarget) * kTravel - kSag - kKingpinHeight;
    for (std::size_t i = 0; i < std::size(kAxles); ++i) {
        const std::string n = std::to_string(i);
        const float z = kAxles[i], x = kTrack / 2.f;
        engine::WheelCollider& left = wheel(w, t, "RodaE" + n, {-x, mountY, z}, loadPerWheel);
        engine::WheelCollider& right = wheel(w, t, "RodaD" + n, {x, mountY, z}, loadPerWheel);
        GameObject& holderL = w.createObject("ModeloRodaE" + n, &t);
        GameObject& holderR = w.createObject("ModeloRodaD" + n, &t);
        holderL.transform().setLocalPosition({-x, kWheelRadius - kKingpinHeight, z});
        holderR.transform().setLocalPosition({x, kWheelRadius - kKingpinHeight, z});
        const WheelLook steel{m, kWheelRadius, kWheelWidth};
        findWheelModel("roda_aco")(w, steel).transform().setParent(&holderL.transform(), false);
        findWheelModel("roda_aco")(w, steel).transform().setParent(&holderR.transform(), false);
        // The axle takes the coupled truck's rear wheels and ride height.
        auto& axle = left.gameObject().addComponent<game::ControleDeAltura>();
        axle.roda1 = &holderL;
        axle.roda2 = &holderR;
        axle.colider1 = &left;
        axle.colider2 = &right;
        axle.tipoRoda = game::TiposRodas::Tras;
        trailer.trailerWheels.push_back({&left, &holderL});
        trailer.trailerWheels.push_back({&right, &holderR});
    }
    // On the truck's layer: whatever senses the truck, the traffic's rays among them, senses its trailer.
    for (engine::Collider* collider : root.getComponentsInChildren<engine::Collider>(true))
        collider->gameObject().setLayer(layer::kTruck);
    guards(w, t);
    trailer.COM = &com;
    trailer.legs = &legs;
    trailer.idCarga = idCarga;
    return root;
}

}  // namespace

engine::ObjectTemplate trailerTemplate(const TrailerLook& look, int idCarga, const ArtMaterials& m) {
    return {look.nome, [look, idCarga, &m](World& w) -> GameObject& { return buildTrailer(w, look, idCarga, m); }};
}

}  // namespace content
