/*
 * Turns one region of the road network into scene objects in a single call. buildTraffic first
 * sets which layers may touch, then makes the junction lights under the region and the car
 * controller on the traffic root. Two passes over the lanes follow: the first creates the
 * waypoints, the second links them, since a lane can lead to one later in the list. Spawn points
 * come last because they point at finished waypoints. Zonas hands out the sleeping group that a
 * waypoint or spawn hangs under.
 */
#include "content/AI/TrafficBuilder.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "content/AI/CarTemplates.h"
#include "content/Art/Shapes.h"
#include "content/Data/Layers.h"
#include "content/Map/RoadNetwork.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "game/AI/AIController.h"
#include "game/AI/AIInstantiate.h"
#include "game/AI/AIOtimization.h"
#include "game/AI/AIWaypoint.h"
#include "game/AI/Multa.h"
#include "game/AI/SorteTrafego.h"
#include "game/AI/TrafficLights.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kCelula = 400.f;  // m, side of a zone's square
// m, how far past its square a zone reaches: more than a car gets from the player before
// it is removed, so no car ever steers for a waypoint that sleeps.
constexpr float kAlcance = 450.f;
constexpr float kFase = 25.f;  // s, one green: a loaded truck clears a junction from a standstill

// Heading in degrees, 0 along +z and 90 along +x: d = (1, 0, 0) gives atan2(1, 0) = 90. The height
// difference is ignored, so boxes on a slope stay upright.
float yawOf(const Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }

// `at` and `yaw` place the object, while `centre` shifts only the box, so a volume can stand on
// the road with its object still on the lane point.
GameObject& trigger(engine::World& world, engine::Transform& parent, const char* name, const Vec3& at, float yaw,
                    const Vec3& size, const Vec3& centre, int layer = 0) {
    GameObject& go = world.createObject(name, &parent);
    go.setLayer(layer);
    go.transform().setPositionAndRotation(at, engine::euler(0.f, yaw, 0.f));
    auto& box = go.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setCenter(centre);
    box.setTrigger(true);
    return go;
}

// Zone groups by square, made on first use; each starts asleep until the truck comes.
class Zonas {
public:
    Zonas(engine::World& world, engine::Transform& parent) : world_(world), parent_(parent) {}
    engine::Transform& at(const Vec3& p) {
        // floor, because a plain cast rounds towards zero and would merge the squares on either
        // side of it: x = -30 gives -1 (the square from -400 to 0), x = 30 gives 0.
        const std::pair<int, int> key{static_cast<int>(std::floor(p.x / kCelula)), static_cast<int>(std::floor(p.z / kCelula))};
        auto it = groups_.find(key);
        if (it != groups_.end()) return it->second->transform();
        const std::string name = "Zona" + std::to_string(key.first) + "_" + std::to_string(key.second);
        GameObject& group = world_.createObject(name, &parent_);
        group.setActive(false);
        const Vec3 centre{(key.first + 0.5f) * kCelula, 0.f, (key.second + 0.5f) * kCelula};
        // The volume hangs under the parent and not under the group, which is inactive and would
        // put its own trigger to sleep. It is 400 + 2 * 450 = 1300 m a side, so neighbouring
        // volumes overlap and several groups can be awake at once.
        GameObject& zone = trigger(world_, parent_, "Otimizacao", centre, 0.f,
                                   {kCelula + 2.f * kAlcance, 4000.f, kCelula + 2.f * kAlcance}, Vec3(0.f), layer::kSoCaminhao);
        zone.addComponent<game::AIOtimization>().objects.push_back(&group);
        groups_.emplace(key, &group);
        return group.transform();
    }

private:
    engine::World& world_;
    engine::Transform& parent_;
    std::map<std::pair<int, int>, GameObject*> groups_;
};

void junctions(engine::World& world, engine::Transform& region, const RoadNetwork& map, int regionIndex) {
    auto lit = [](const char* name, engine::Color c, bool on) {
        auto m = std::make_shared<engine::Material>(name, c);
        m->setEmission(on);
        if (on) m->setGlow(0.5f);
        return m;
    };
    // Static, so the junctions of all regions share these three materials.
    static const auto red = lit("SinalVermelho", {1.f, 0.08f, 0.04f, 1.f}, true);
    static const auto green = lit("SinalVerde", {0.1f, 1.f, 0.35f, 1.f}, true);
    static const auto off = lit("SinalApagado", {0.05f, 0.05f, 0.05f, 1.f}, false);
    for (const Junction& j : map.junctions()) {
        if (map.nodes()[static_cast<std::size_t>(j.no)].regiao != regionIndex) continue;
        GameObject& group = world.createObject("Semaforo" + std::to_string(j.no), &region);
        auto& lights = group.addComponent<game::TrafficLights>();
        lights.time = kFase;
        for (std::size_t i = 0; i < j.aproximacoes.size(); ++i) {
            const Approach& a = j.aproximacoes[i];
            GameObject& pole = world.createObject("Luz" + std::to_string(i), &group.transform());
            pole.transform().setPositionAndRotation(a.poste, engine::euler(0.f, a.rumo, 0.f));
            // Over the pole's painted lamps, facing the traffic that arrives.
            for (float y : {4.3f, 3.7f}) caixa(world, pole.transform(), "Apagada", {0.f, y, -0.2f}, {0.25f, 0.25f, 0.02f}, off);
            game::TrafficLight light;
            // The lit face is slightly larger than the dark one and nearer the driver, its front
            // at z = -0.225 against -0.21, so it covers the dark lamp while shown and uncovers it
            // when hidden.
            light.red = &caixa(world, pole.transform(), "Vermelha", {0.f, 4.3f, -0.215f}, {0.26f, 0.26f, 0.02f}, red);
            light.green = &caixa(world, pole.transform(), "Verde", {0.f, 3.7f, -0.215f}, {0.26f, 0.26f, 0.02f}, green);
            GameObject& barrier = world.createObject("Barreira", &group.transform());
            barrier.setLayer(layer::kSinal);
            barrier.transform().setPositionAndRotation(a.barreira, engine::euler(0.f, a.rumo, 0.f));
            auto& box = barrier.addComponent<engine::BoxCollider>();
            box.setSize(a.barreiraTamanho);
            light.collider = &box;
            // Entry i belongs to approach i, the same number the fine volume below gets as
            // `indice`. Skipping an approach in only one of the two would break that match.
            lights.trafficLights.push_back(light);
            trigger(world, group.transform(), "Multa", a.multa, a.rumo, a.multaTamanho, Vec3(0.f), layer::kSoCaminhao)
                .addComponent<game::Multa>()
                .indice = static_cast<int>(i);
        }
    }
}

}  // namespace

void buildTraffic(engine::World& world, engine::Transform& region, GameObject& traffic, const RoadNetwork& map,
                  int regionIndex) {
    world.module<game::SorteTrafego>();
    auto& physics = world.module<engine::PhysicsWorld>();
    // A car inside a zone box or a truck on a waypoint would cost a contact test every step for nothing.
    for (int other = 0; other < engine::kLayerCount; ++other) {
        physics.ignoreLayerCollision(layer::kSinal, other);
        // The third argument is true for each layer but one, which leaves this layer to meet the
        // truck alone and the next one to meet traffic alone.
        physics.ignoreLayerCollision(layer::kSoCaminhao, other, other != layer::kTruck);
        physics.ignoreLayerCollision(layer::kSoTrafego, other, other != layer::kTrafego);
    }
    junctions(world, region, map, regionIndex);

    auto& controller = traffic.addComponent<game::AIController>();
    // The controller keeps the address of each template, so the list behind carTemplates() has to
    // outlive it.
    for (const CarTemplate& car : carTemplates()) controller.vehiclesToInstantiate.push_back({&car.templ, car.peso, 0.f});

    Zonas zonas(world, traffic.transform());
    const auto& lanes = map.lanes();
    auto inRegion = [&](const Lane& lane) { return map.roads()[static_cast<std::size_t>(lane.estrada)].regiao == regionIndex; };
    // One slot per lane of the whole map, left empty for lanes outside the region. Lane numbers in
    // `seguintes` and in the spawns can then index it directly, and an empty slot means there is
    // nothing to link to.
    std::vector<std::vector<game::AIWaypoint*>> points(lanes.size());
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        if (!inRegion(lanes[l])) continue;
        const auto& p = lanes[l].pontos;
        for (std::size_t k = 0; k < p.size(); ++k) {
            // The last point has no successor and takes the heading of the segment before it, so a
            // lane needs at least two points.
            const Vec3 d = k + 1 < p.size() ? p[k + 1] - p[k] : p[k] - p[k - 1];
            GameObject& wp = trigger(world, zonas.at(p[k]), "Waypoint", p[k], yawOf(d), {4.f, 4.f, 3.f}, {0.f, 1.5f, 0.f},
                                    layer::kSoTrafego);
            points[l].push_back(&wp.addComponent<game::AIWaypoint>());
        }
    }
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        auto& chain = points[l];
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) chain[k]->nextWaypoint.push_back(&chain[k + 1]->gameObject());
        if (chain.empty()) continue;
        for (int next : lanes[l].seguintes)
            if (!points[static_cast<std::size_t>(next)].empty())
                chain.back()->nextWaypoint.push_back(&points[static_cast<std::size_t>(next)].front()->gameObject());
        // A lane whose followers all lie in another region ends up with no next waypoint, so its
        // cars are removed there just as at the edge of the map.
        chain.back()->destroyVehicles = lanes[l].fimDoMapa || chain.back()->nextWaypoint.empty();
    }
    for (const LaneSpawn& s : map.spawns()) {
        const auto& chain = points[static_cast<std::size_t>(s.faixa)];
        // A spawn needs a waypoint ahead of it: in a chain of 5, `ponto` 3 aims at waypoint 4,
        // while `ponto` 4 is skipped. Lanes outside the region have an empty chain and drop out
        // here too.
        if (static_cast<std::size_t>(s.ponto) + 1 >= chain.size()) continue;
        GameObject& spawn = trigger(world, zonas.at(s.posicao), "Spawn", s.posicao, s.rumo, {3.f, 3.f, 9.f}, {0.f, 1.5f, 0.f});
        auto& point = spawn.addComponent<game::AIInstantiate>();
        point.controller = &controller;
        point.nextWaypoint = &chain[static_cast<std::size_t>(s.ponto) + 1]->gameObject();
    }
}

}  // namespace content
