/*
 * Builds the places a truck stops at or passes through: depots, filling stations, region exits and
 * the signs beside roads. Each place is an object with a trigger box, while depots and stations
 * also get a driveable slab and equipment as children or components. Their fixed shapes go through
 * Scenery, into a drawn builder with a run per material and a solid builder for collision, so what
 * is seen and what is hit are added separately. Positions come already worked out in the place
 * structs; the offsets here are laid out along a Frame made from the place's heading.
 */
#include "content/Map/Places.h"

#include <cmath>
#include <utility>

#include "content/Fretes/FreightCatalogue.h"
#include "content/Map/MapMaterials.h"
#include "content/Map/RoadNetwork.h"
#include "content/Map/Scenery.h"
#include "content/Map/SignText.h"
#include "content/Map/Town.h"
#include "content/Map/Verge.h"
#include "content/Postos/PostoPainel.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Fretes/Exit.h"

namespace content {

using engine::Vec3;

namespace {

const Vec3 kUp{0.f, 1.f, 0.f};

// Level forward and right directions for a heading in degrees: 0 looks along +z with +x on the
// right, 90 looks along +x with -z on the right.
struct Frame {
    Vec3 fwd, right;
    explicit Frame(float yaw) {
        const float r = glm::radians(yaw);
        fwd = {std::sin(r), 0.f, std::cos(r)};
        right = {fwd.z, 0.f, -fwd.x};
    }
};

engine::GameObject& placed(engine::World& world, engine::Transform& parent, std::string name, const Vec3& at,
                           float yaw) {
    engine::GameObject& object = world.createObject(std::move(name), &parent);
    object.transform().setPosition(at);
    object.transform().setRotation(engine::euler(0.f, yaw, 0.f));
    return object;
}

// A slab to drive on, its top `top` m above `centre` and rising `grade` m a metre along
// `yaw`, with a verge from its top edge down under the land all round (the land lies below
// road level): no side of it stands up out of the grass for a wheel to meet.
void slab(engine::World& world, engine::Transform& parent, const RoadNetwork& map, const MapMaterials& m,
          const Vec3& centre, const Vec3& size, float yaw, float grade, float top, Scenery& scenery) {
    const Frame f(yaw);
    // Tilting both by the same grade keeps them at right angles: the dot product is grade minus
    // grade, which is zero.
    const Vec3 along = glm::normalize(f.fwd + kUp * grade), up = glm::normalize(kUp - f.fwd * grade);
    // The box is placed by its middle, so it drops half its thickness from the wanted top. A slab
    // 1 m thick with top 0.05 has its middle 0.45 m below `centre`, measured along the tilted up.
    const Vec3 middle = centre + up * (top - size.y * 0.5f);
    engine::GameObject& pad = world.createObject("Patio", &parent);
    // The columns must stay in the order right, up, along; another order could make a mirror
    // image, which no quaternion can express.
    pad.transform().setPositionAndRotation(middle, glm::quat_cast(glm::mat3(f.right, up, along)));
    pad.addComponent<engine::BoxCollider>().setSize(size);
    scenery.draw(centre).orientedBox(kConcreto, middle, f.right, up, along, size);

    std::vector<Vec3> rim;
    // The corners go round the top edge without crossing over: back left, back right, front right,
    // front left.
    for (const auto& [across, length] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
        rim.push_back(centre + up * top + f.right * (across * size.x * 0.5f) + along * (length * size.z * 0.5f));
    MeshBuilder skirt;
    verge(skirt, 0, map.regions(), rim);
    auto mesh = skirt.finish("Talude");
    // The rim points are already map positions, so the object carrying their mesh stays at the
    // origin, unturned.
    engine::GameObject& edge = placed(world, parent, "Talude", Vec3(0.f), 0.f);
    edge.addComponent<engine::MeshRenderer>(mesh, m.terreno).setCastShadows(false);
    // The drawn mesh serves as the collider too, so wheels meet the slope that is seen.
    edge.addComponent<engine::MeshCollider>().setSharedMesh(mesh);
}

// A direction sign on two posts, read by those driving along `facing.fwd`.
void sign(engine::World& world, engine::Transform& parent, Scenery& scenery, const Vec3& foot, const Frame& facing,
          float width, const std::vector<std::string>& lines) {
    MeshBuilder& d = scenery.draw(foot);
    // The posts stand 0.2 m in from the board's ends: a 6 m board has them 2.8 m either side of
    // its middle.
    const Vec3 side = facing.right * (width * 0.5f - 0.2f);
    d.cylinder(kMetal, foot + side, 0.08f, 3.6f, 6);
    d.cylinder(kMetal, foot - side, 0.08f, 3.6f, 6);
    // This is the board's middle. With its height of 1.4 m it spans 2.3 to 3.7 m and covers the
    // tops of the 3.6 m posts.
    const Vec3 board = foot + kUp * 3.f;
    d.orientedBox(kPlaca, board, facing.right, kUp, facing.fwd, {width, 1.4f, 0.08f});
    // Half the board's thickness towards the reader puts the text on the near face, and the
    // negated direction turns it to oncoming drivers.
    signBoard(world, parent, board - facing.fwd * 0.04f, -facing.fwd, {width - 0.2f, 1.3f}, lines);
    // Just the posts are solid; the board has no collision shape.
    scenery.solid(foot).box(0, foot + side, {0.2f, 3.6f, 0.2f}, 0.f);
    scenery.solid(foot).box(0, foot - side, {0.2f, 3.6f, 0.2f}, 0.f);
}

}  // namespace

engine::GameObject& buildDepot(engine::World& world, engine::Transform& root, const DepotPlace& depot,
                               const std::string& city, const RoadNetwork& map, const MapMaterials& m,
                               Scenery& scenery) {
    engine::GameObject& object = placed(world, root, "Transportadora" + std::to_string(depot.id), depot.gatilho, depot.rumo);
    auto& trigger = object.addComponent<engine::BoxCollider>();
    trigger.setSize(depot.gatilhoTamanho);
    trigger.setTrigger(true);

    slab(world, object.transform(), map, m, depot.patio, depot.patioTamanho, depot.rumo, 0.f, 0.05f, scenery);
    placed(world, object.transform(), "SpawnCarreta", depot.carreta, depot.rumoCarreta);
    equipDepot(object, depot.id);

    const Frame f(depot.rumo);
    const Vec3 entrance = depot.entrada;
    // The warehouse across the back of the yard, its doors to the yard.
    const Vec3 shed = entrance + f.fwd * (depot.patioTamanho.z + 12.f) + kUp * 0.05f;
    building(scenery, shed, {44.f, 11.f, 20.f}, depot.rumo + 180.f, {0.78f, 0.76f, 0.70f, 1.f}, {0.55f, 0.30f, 0.22f, 1.f}, 2, true);
    // Painted bays where trailers wait.
    MeshBuilder& paint = scenery.draw(entrance);
    for (int k = 0; k < 3; ++k) {
        // Bays lie 5 m apart to the left, the first at the trailer's spawn point. The strip is
        // 0.02 m thick, so it spans 0.055 to 0.075 m above that point's height and clears a slab
        // top at 0.05 from the same level.
        const Vec3 bay = depot.carreta - f.right * (5.f * k) + f.fwd * 0.f + kUp * 0.065f;
        paint.orientedBox(kLetreiro, bay + f.right * 2.2f, f.right, kUp, f.fwd, {0.15f, 0.02f, 16.f});
    }
    // The sign at the gate with the city's name, facing arriving trucks.
    sign(world, object.transform(), scenery, entrance - f.fwd * 6.f + f.right * 10.f, f, 6.f, {"Transportadora", city});
    return object;
}

engine::GameObject& buildStation(engine::World& world, engine::Transform& root, const StationPlace& station,
                                 const RoadNetwork& map, const MapMaterials& m, Scenery& scenery) {
    const Vec3 centre = station.centro;
    engine::GameObject& object =
        placed(world, root, "Posto" + std::to_string(station.numero), centre + kUp * 2.5f, station.rumo);
    auto& trigger = object.addComponent<engine::BoxCollider>();
    trigger.setSize({10.f, 5.f, 18.f});
    trigger.setTrigger(true);
    equiparPosto(object);
    slab(world, object.transform(), map, m, centre, station.tamanho, station.rumo, station.inclinacao, 0.03f, scenery);

    const Frame f(station.rumo);
    // The forecourt lies on the road's grade: what stands on it stands that much higher or lower.
    auto onSlab = [&](const Vec3& p) { return p + kUp * (station.inclinacao * glm::dot(p - centre, f.fwd)); };
    MeshBuilder& d = scenery.draw(centre);
    MeshBuilder& solid = scenery.solid(centre);
    // Canopy on four columns over two islands of pumps; the columns reach up to its level underside.
    for (int i : {-1, 1})
        for (int j : {-1, 1}) {
            // The foot is sunk 0.05 m so that no gap shows under it on the slope.
            const Vec3 col = onSlab(centre + f.right * (3.5f * i) + f.fwd * (7.f * j)) - kUp * 0.05f;
            // Each column makes up for its own ground. At grade 0.04 the front ones are 5.02 m and
            // the rear ones 5.58 m, and all end 5.25 m above the centre, just inside the canopy,
            // whose underside is at 5.2.
            const float height = centre.y + 5.25f - col.y;
            d.cylinder(kMetal, col, 0.2f, height, 8);
            // A square as wide as the column encloses the round shape whatever the station's
            // heading, so it needs no turn.
            solid.box(0, col, {0.4f, height, 0.4f}, 0.f);
        }
    d.orientedBox(kLetreiro, centre + kUp * 5.6f, f.right, kUp, f.fwd, {12.f, 0.8f, 20.f});
    // Slightly larger than the canopy, so the band stands 0.05 m proud of its sides and their
    // faces do not coincide.
    d.orientedBox(kVermelho, centre + kUp * 5.6f, f.right, kUp, f.fwd, {12.1f, 0.3f, 20.1f});
    for (int j : {-1, 1}) {
        // The island sunk into the slab, so neither end stands clear of it.
        const Vec3 pump = onSlab(centre + f.fwd * (3.f * j));
        // The box stays level while the ground slopes: at grade 0.04 its end, 1.5 m out, has the
        // surface 0.06 m lower, less than the 0.1 m it is sunk.
        d.box(kConcreto, pump - kUp * 0.1f, {1.2f, 0.3f, 3.f}, station.rumo);
        d.box(kVermelho, pump + kUp * 0.2f, {0.7f, 1.6f, 0.9f}, station.rumo);
        // Covers the pump up to its top at 1.8 m with a small margin, but not the wider concrete
        // island around it.
        solid.box(0, pump, {0.8f, 1.8f, 1.f}, station.rumo);
    }
    building(scenery, centre + f.right * (station.tamanho.x * 0.5f + 6.f) + kUp * 0.03f, {10.f, 4.f, 14.f},
             station.rumo - 90.f, {0.95f, 0.93f, 0.88f, 1.f}, {0.80f, 0.15f, 0.12f, 1.f}, 1, false);
    return object;
}

void directionSign(engine::World& world, engine::Transform& parent, Scenery& scenery, const Vec3& foot, float yaw,
                   const std::vector<std::string>& lines) {
    // `yaw` is the heading of the traffic that reads the sign, not the way the board faces.
    sign(world, parent, scenery, foot, Frame(yaw), 5.f, lines);
}

engine::GameObject& buildExit(engine::World& world, engine::Transform& root, const ExitPlace& exit) {
    engine::GameObject& object = placed(world, root, "Saida" + std::to_string(exit.proxima), exit.centro, exit.rumo);
    auto& trigger = object.addComponent<engine::BoxCollider>();
    trigger.setSize(exit.tamanho);
    trigger.setTrigger(true);
    auto& component = object.addComponent<game::Exit>();
    // Scene numbers are cast without a check, so ExitPlace must hold values that ScenesMap
    // defines.
    component.nextScene = static_cast<game::ScenesMap>(exit.proxima);
    component.currentScene = static_cast<game::ScenesMap>(exit.atual);
    return object;
}

}  // namespace content
