/*
 * Assembles one region's scene under a single root object, taking geometry and places from the
 * shared network and depot cities from the caller. Roads, towns, vegetation, signal posts, places
 * and signs add their shapes to one Scenery, which is finished once at the end, so a step that
 * draws into it has to come before that call. Traffic, the marker, the ambience and the guard do
 * not use the Scenery.
 */
#include "content/Map/RegionBuilder.h"

#include <cmath>

#include "content/AI/TrafficBuilder.h"
#include "content/Map/MapMaterials.h"
#include "content/Map/Places.h"
#include "content/Map/RoadMeshes.h"
#include "content/Map/RoadNetwork.h"
#include "content/Map/Scenery.h"
#include "content/Map/Terrain.h"
#include "content/Map/Town.h"
#include "content/Sounds/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/Fretes/ForaDoMapa.h"
#include "game/GPS/GPSOffset.h"
#include "game/Manager/SomAmbiente.h"

namespace content {

using engine::Vec3;

namespace {

const Vec3 kUp{0.f, 1.f, 0.f};

// Builds signal posts from the approaches that the network worked out for this region's junctions.
// `rumo` is the heading of the arriving traffic, so `fwd` points into the junction and the lamps
// go on the -fwd face.
void lights(const RoadNetwork& map, int region, Scenery& scenery) {
    for (const Junction& j : map.junctions()) {
        if (map.nodes()[static_cast<std::size_t>(j.no)].regiao != region) continue;
        for (const Approach& a : j.aproximacoes) {
            const float y = glm::radians(a.rumo);
            // Heading 0 gives fwd +Z and right +X; heading 90 gives fwd +X and right -Z.
            const Vec3 fwd{std::sin(y), 0.f, std::cos(y)}, right{fwd.z, 0.f, -fwd.x};
            MeshBuilder& d = scenery.draw(a.poste);
            d.cylinder(kMetal, a.poste, 0.1f, 4.2f, 6);
            // The head faces the arriving traffic: lamps on the side towards it.
            const Vec3 head = a.poste + kUp * 4.f;
            d.orientedBox(kPlaca, head, right, kUp, fwd, {0.4f, 1.1f, 0.35f});
            // The head is 0.35 m deep, so 0.18 m back from its middle puts the lamp on its face,
            // and the lamp's own depth makes it stand proud.
            d.orientedBox(kVermelho, head + kUp * 0.3f - fwd * 0.18f, right, kUp, fwd, {0.24f, 0.24f, 0.04f});
            d.orientedBox(kVerde, head - kUp * 0.3f - fwd * 0.18f, right, kUp, fwd, {0.24f, 0.24f, 0.04f});
            scenery.solid(a.poste).box(0, a.poste, {0.25f, 4.2f, 0.25f}, 0.f);
        }
    }
}

// Before each border, a sign naming the cities of the region ahead.
void exitSigns(engine::World& world, engine::Transform& parent, const RoadNetwork& map, int region,
               const std::vector<std::string>& cities, Scenery& scenery) {
    for (const ExitPlace& exit : map.exits()) {
        if (exit.regiao != region) continue;
        const Node& node = map.nodes()[static_cast<std::size_t>(exit.no)];
        // RoadNetwork refuses a border node with more than one road, so the front entry is the
        // road that leads to this exit.
        const Road& road = map.roads()[static_cast<std::size_t>(node.estradas.front())];
        const float y = glm::radians(exit.rumo);
        const Vec3 out{std::sin(y), 0.f, std::cos(y)}, right{out.z, 0.f, -out.x};
        std::vector<std::string> lines;
        // `proxima` is a region's own index, not its position in the list, hence the lookup. If no
        // region has it, regionIndex gives -1, no depot matches and the sign gets no lines.
        for (const DepotPlace& depot : map.depots())
            if (depot.regiao == map.regionIndex(exit.proxima)) lines.push_back(cities.at(static_cast<std::size_t>(depot.id - 1)));
        // Measured straight back from the border node, not along the road's curve, then out past
        // the road's edge on the right of those leaving.
        const Vec3 foot = node.posicao() - out * 160.f + right * (road.perfil.meiaLargura() + 2.5f);
        directionSign(world, parent, scenery, foot, exit.rumo, lines);
    }
}

// The countryside's loop and, near the town blocks, the murmur, heard wherever the player is.
void ambience(engine::World& world, engine::Transform& parent, const RegionData& data) {
    // Indexed directly by `estilo.ambiente`, so the order here must follow that enum's values.
    static constexpr std::string_view kCountryside[] = {sound::AmbienceHighlands, sound::AmbienceHills,
                                                        sound::AmbienceCerrado, sound::AmbienceFarmland,
                                                        sound::AmbienceCoast};
    engine::GameObject& object = world.createObject("Ambiente", &parent);
    auto layer = [&](const char* name, std::string_view clip) {
        auto& source = world.createObject(name, &object.transform()).addComponent<engine::AudioSource>();
        source.setClip(sounds().get(clip));
        return &source;
    };
    auto& som = object.addComponent<game::SomAmbiente>();
    som.SomCampo = layer("Campo", kCountryside[static_cast<std::size_t>(data.estilo.ambiente)]);
    som.SomCidade = layer("Cidade", sound::AmbienceTown);
    // Bounds and blocks are held in the network's coordinates; adding `posicao` shifts them by the
    // same amount as the guard's points in buildRegion.
    const engine::Vec2 offset{data.posicao.x, data.posicao.z};
    som.regiao = {data.minimo + offset, data.maximo + offset};
    // Blocks become corner pairs: a centre of 100 and a size of 40 give 80 to 120 before the
    // offset.
    for (const BlockData& q : data.quadras)
        som.quadras.push_back({q.centro - q.tamanho / 2.f + offset, q.centro + q.tamanho / 2.f + offset});
}

}  // namespace

// `region` is a position in map.regions() and is not checked here. `cities` is read with at(), so
// a depot id past its end throws instead of reading beyond it.
void buildRegion(engine::World& world, const RoadNetwork& map, int region, const std::vector<std::string>& cities) {
    const RegionData& data = map.regions()[static_cast<std::size_t>(region)];
    const MapMaterials& materials = mapMaterials();
    engine::GameObject& root = world.createObject(data.nome);

    // The traffic root is where the region's "AI" switch acts.
    engine::GameObject& traffic = world.createObject("Trafego", &root.transform());
    buildTraffic(world, root.transform(), traffic, map, region);
    engine::GameObject& marker = world.createObject("GPSOffset", &root.transform());
    marker.transform().setLocalPosition(data.posicao);
    marker.addComponent<game::GPSOffset>().AISystem = &traffic;

    ambience(world, root.transform(), data);

    auto& guard = root.addComponent<game::ForaDoMapa>();
    const auto& points = map.roadPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The heading comes from a point's first neighbour, so a point that leads nowhere is left
        // out; this also keeps `pontos` and `rumos` the same length, paired by index.
        if (map.pointRegion(i) != region || points[i].neighbours.empty()) continue;
        const Vec3 d = points[static_cast<std::size_t>(points[i].neighbours.front())].position - points[i].position;
        guard.pontos.push_back(points[i].position + data.posicao);
        guard.rumos.push_back(glm::degrees(std::atan2(d.x, d.z)));
    }

    buildTerrain(world, root.transform(), map, region, materials);
    Scenery scenery;
    buildRoads(world, root.transform(), map, region, materials, scenery);
    buildTowns(map, region, scenery);
    buildVegetation(map, region, scenery);
    lights(map, region, scenery);

    engine::GameObject& places = world.createObject("Lugares", &root.transform());
    for (const DepotPlace& depot : map.depots())
        if (depot.regiao == region)
            buildDepot(world, places.transform(), depot, cities.at(static_cast<std::size_t>(depot.id - 1)), map, materials,
                       scenery);
    for (const StationPlace& station : map.stations())
        if (station.regiao == region) buildStation(world, places.transform(), station, map, materials, scenery);
    for (const ExitPlace& exit : map.exits())
        if (exit.regiao == region) buildExit(world, places.transform(), exit);
    exitSigns(world, places.transform(), map, region, cities, scenery);

    // Must stay after the last call that is handed `scenery`.
    scenery.finish(world, root.transform(), materials);
}

}  // namespace content
