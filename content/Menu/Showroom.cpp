#include "content/Menu/Showroom.h"

#include <cmath>
#include <optional>
#include <vector>

#include "content/Art/Daylight.h"
#include "content/Data/Layers.h"
#include "content/Art/Textures.h"
#include "content/Map/MeshBuilder.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/Cameras/CamInternaOficina.h"
#include "game/Cameras/CameraAlt.h"
#include "game/Cameras/MenuMoviment.h"

namespace content {
namespace {

using engine::Vec3;

// The runs of the yard's mesh, one per material.
enum Run : std::size_t { kTerra, kPatio, kFaixa, kTijolo, kMetal, kTelhado, kTronco, kFolhas, kRuns };

constexpr float kPatioLargura = 40.f, kPatioFundo = 34.f;  // m, the concrete yard
constexpr float kPatioCentroZ = -4.f;                      // m, the yard runs further behind the stand

void yard(MeshBuilder& b) {
    // Open country to the horizon the camera sees over the fence.
    b.face(kTerra, {-300.f, 0.f, -300.f}, {0.f, 0.f, 600.f}, {600.f, 0.f, 0.f}, {0.55f, 0.75f, 0.42f, 1.f});
    const float x0 = -kPatioLargura / 2, z0 = kPatioCentroZ - kPatioFundo / 2;
    b.face(kPatio, {x0, 0.02f, z0}, {0.f, 0.f, kPatioFundo}, {kPatioLargura, 0.f, 0.f});
    // The stand's painted bay, 4 m by 11 m round the truck.
    const auto line = [&](float x, float z, float w, float d) {
        b.face(kFaixa, {x - w / 2, 0.03f, z - d / 2}, {0.f, 0.f, d}, {w, 0.f, 0.f}, {1.f, 0.82f, 0.2f, 1.f});
    };
    line(-2.2f, -3.f, 0.15f, 11.f);
    line(2.2f, -3.f, 0.15f, 11.f);
    line(0.f, 2.5f, 4.55f, 0.15f);
    line(0.f, -8.5f, 4.55f, 0.15f);
}

// The carrier's warehouse across the back of the yard: brick walls, a roller door per
// bay and a pitched metal roof.
void warehouse(MeshBuilder& b) {
    const float z = kPatioCentroZ - kPatioFundo / 2 - 6.f, w = 34.f, d = 12.f, h = 8.f;
    b.box(kTijolo, {0.f, 0.f, z}, {w, h, d}, 0.f, {0.92f, 0.62f, 0.5f, 1.f});
    for (float x : {-10.f, 0.f, 10.f}) {
        b.box(kMetal, {x, 0.f, z + d / 2}, {5.f, 5.2f, 0.12f}, 0.f, {0.62f, 0.66f, 0.7f, 1.f});
        b.box(kMetal, {x, 5.2f, z + d / 2}, {5.6f, 0.4f, 0.3f}, 0.f, {0.35f, 0.38f, 0.42f, 1.f});
    }
    const float rise = 2.2f;
    const Vec3 front{-w / 2 - 0.3f, h, z + d / 2 + 0.4f}, ridge{-w / 2 - 0.3f, h + rise, z};
    b.face(kTelhado, front, ridge - front, {w + 0.6f, 0.f, 0.f}, {0.62f, 0.64f, 0.66f, 1.f});
    const Vec3 back{-w / 2 - 0.3f, h, z - d / 2 - 0.4f};
    b.face(kTelhado, ridge, back - ridge, {w + 0.6f, 0.f, 0.f}, {0.62f, 0.64f, 0.66f, 1.f});
    // Gable ends.
    for (float x : {-w / 2, w / 2}) {
        const float s = x < 0 ? -1.f : 1.f;
        const auto a = b.vertex({x, h, z - d / 2}, {s, 0, 0}, {0, 0}, {0.92f, 0.62f, 0.5f, 1.f});
        const auto c = b.vertex({x, h, z + d / 2}, {s, 0, 0}, {d, 0}, {0.92f, 0.62f, 0.5f, 1.f});
        const auto t = b.vertex({x, h + rise, z}, {s, 0, 0}, {d / 2, rise}, {0.92f, 0.62f, 0.5f, 1.f});
        if (s > 0) b.triangle(kTijolo, a, t, c); else b.triangle(kTijolo, c, t, a);
    }
}

// A wire fence round the rest of the yard: posts every 4 m and two rails.
void fence(MeshBuilder& b) {
    const float x0 = -kPatioLargura / 2, x1 = kPatioLargura / 2;
    const float z0 = kPatioCentroZ - kPatioFundo / 2, z1 = kPatioCentroZ + kPatioFundo / 2;
    const engine::Color grey{0.55f, 0.57f, 0.6f, 1.f};
    const auto side = [&](Vec3 from, Vec3 to) {
        const Vec3 along = to - from;
        const float length = glm::length(along);
        const int posts = static_cast<int>(length / 4.f);
        for (int i = 0; i <= posts; ++i) b.cylinder(kMetal, from + along * (static_cast<float>(i) / posts), 0.05f, 1.8f, 6, grey);
        const float yaw = std::atan2(along.x, along.z) * 57.29578f;
        for (float y : {0.9f, 1.7f}) b.box(kMetal, (from + to) * 0.5f + Vec3(0, y, 0), {0.04f, 0.05f, length}, yaw, grey);
    };
    side({x0, 0, z0}, {x0, 0, z1});
    side({x1, 0, z0}, {x1, 0, z1});
    side({x0, 0, z1}, {-6.f, 0, z1});  // the gate stays open in the middle of the front
    side({6.f, 0, z1}, {x1, 0, z1});
}

void trees(MeshBuilder& b) {
    const Vec3 spots[] = {{-28, 0, -30}, {-31, 0, -5}, {-27, 0, 16}, {-12, 0, 26}, {14, 0, 27}, {29, 0, 18},
                          {32, 0, -8}, {27, 0, -33}, {-45, 0, 40}, {48, 0, 35}, {-60, 0, -10}, {58, 0, -20}};
    int k = 0;
    for (const Vec3& at : spots) {
        const float size = 0.8f + 0.15f * static_cast<float>(k++ % 4);
        b.cylinder(kTronco, at, 0.25f * size, 3.f * size, 7, {0.5f, 0.38f, 0.28f, 1.f});
        b.blob(kFolhas, at + Vec3(0, 4.2f * size, 0), 2.6f * size, 3.2f * size, {0.35f, 0.55f, 0.25f, 1.f});
    }
}

// The yard's surfaces, each in a plain colour until its picture is painted (the menu
// shows before the pictures are done); tinted surfaces take their colour from the mesh.
struct Superficie {
    const char* nome;
    std::optional<art::Surface> surface;
    engine::Color semFoto;  // the colour while there is no picture yet
};
constexpr Superficie kSuperficies[kRuns] = {
    {"terra", art::Surface::Grass, {0.8f, 0.8f, 0.8f, 1.f}},
    {"patio", art::Surface::Concrete, {0.7f, 0.7f, 0.68f, 1.f}},
    {"faixa", art::Surface::LanePaint, {0.95f, 0.95f, 0.95f, 1.f}},
    {"tijolo", art::Surface::Brick, {0.75f, 0.5f, 0.42f, 1.f}},
    {"metal", std::nullopt, {0.70f, 0.72f, 0.74f, 1.f}},
    {"telhado", std::nullopt, {0.70f, 0.72f, 0.74f, 1.f}},
    {"tronco", art::Surface::Bark, {0.8f, 0.8f, 0.8f, 1.f}},
    {"folhas", art::Surface::Leaves, {0.8f, 0.8f, 0.8f, 1.f}},
};

engine::GameObject& yardObject(engine::World& world, std::vector<std::shared_ptr<engine::Material>>& materials) {
    MeshBuilder b(kRuns);
    yard(b);
    warehouse(b);
    fence(b);
    trees(b);
    for (const Superficie& s : kSuperficies) materials.push_back(std::make_shared<engine::Material>(s.nome, s.semFoto));
    engine::GameObject& object = world.createObject("Patio");
    object.addComponent<engine::MeshRenderer>(b.finish("patio")).setMaterials(materials);
    // What the truck's wheels stand on.
    engine::GameObject& floor = world.createObject("Piso", &object.transform());
    floor.transform().setLocalPosition({0.f, -0.5f, 0.f});
    floor.addComponent<engine::BoxCollider>().setSize({200.f, 1.f, 200.f});
    floor.setLayer(layer::kWalls);
    return object;
}

}  // namespace

Showroom buildShowroom(engine::World& world) {
    Showroom room;
    engine::GameObject& sun = world.createObject("Sol");
    sun.transform().setRotation(engine::euler(48.f, 150.f, 0.f));  // over the camera's shoulder in the front view
    art::lightTheDay(world.module<engine::Renderer>(), sun.addComponent<engine::Light>());
    yardObject(world, room.materiais);

    engine::GameObject& stand = world.createObject("PalcoCaminhao");
    room.stand = &stand;
    // What the cameras look at: the middle of a truck (the origin is its cab), low enough
    // that the truck stands above the panels at the bottom of the screen.
    engine::GameObject& focus = world.createObject("FocoCaminhao", &stand.transform());
    focus.transform().setLocalPosition({0.f, 1.2f, -2.6f});
    engine::GameObject& driver = world.createObject("LugarMotorista");
    driver.transform().setPosition({-2.6f, 0.f, 2.2f});
    driver.transform().setRotation(engine::euler(0.f, 150.f, 0.f));
    room.motorista = &driver;

    engine::GameObject& orbit = world.createObject("CameraShowroom");
    auto& view = orbit.addComponent<engine::Camera>();
    art::showSky(view);
    view.setCullingMask(layer::kMundo);
    orbit.addComponent<engine::AudioListener>();
    auto& camExt = orbit.addComponent<game::CameraAlt>();
    camExt.car = &focus;
    camExt.distance = 13.f;
    camExt.lerpDistance = 13.f;
    camExt.minZoom = 8.f;
    camExt.maxZoom = 20.f;
    camExt.minFov = 35.f;
    camExt.maxFov = 70.f;
    room.camExt = &camExt;

    // Round the yard behind the settings panel, its gaze held on the stand.
    engine::GameObject& drift = world.createObject("CameraPasseio");
    drift.transform().setPosition({14.f, 4.5f, 12.f});
    drift.transform().setRotation(engine::lookRotation(Vec3(0.f, 1.5f, -3.f) - Vec3(14.f, 4.5f, 12.f)));
    auto& driftView = drift.addComponent<engine::Camera>();
    art::showSky(driftView);
    driftView.setCullingMask(layer::kMundo);
    auto& path = drift.addComponent<game::MenuMoviment>();
    path.waypoints = {{14.f, 4.5f, 12.f}, {4.f, 3.5f, 15.f}, {-10.f, 4.f, 12.f}, {4.f, 5.f, 14.f}};
    path.smoothTime = 6.f;
    room.passeio = &path;
    drift.setActive(false);

    // The workshop's view from the driver's seat of any truck on the stand.
    engine::GameObject& cab = world.createObject("CamInternaOficina", &stand.transform());
    cab.transform().setLocalPosition({-0.55f, 2.55f, 0.6f});
    cab.transform().setLocalEulerAngles({8.f, 0.f, 0.f});
    auto& cabView = cab.addComponent<engine::Camera>();
    cabView.setNearClipPlane(0.05f);
    art::showSky(cabView);
    cabView.setCullingMask(layer::kMundo & ~(1u << layer::kCabShell));
    cab.addComponent<game::CamInternaOficina>().cam = &cab;
    cab.setActive(false);
    room.camInterna = &cab;
    return room;
}

void Showroom::vestirQuandoPronto(engine::Component& dono) const {
    dono.invokeRepeating("VestirPatio", 0.f, 0.05f, [&dono, materiais = materiais] {
        if (!art::texturesReady()) return;
        for (std::size_t i = 0; i < materiais.size() && i < kRuns; ++i)
            if (kSuperficies[i].surface) {
                materiais[i]->setMainTexture(art::texture(*kSuperficies[i].surface));
                materiais[i]->setColor(engine::Color::white());
            }
        dono.cancelInvoke("VestirPatio");
    });
}

}  // namespace content
