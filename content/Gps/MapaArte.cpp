/*
 * Draws the map that the GPS cameras show: road ribbons, picture tiles for depots and stations,
 * and the player's arrow. buildMapaArte makes the roads region by region from the network,
 * gathering triangles in FlatMesh objects that each become one mesh, then places the icons and
 * returns pointers to them. Every mesh passes through drawn, which puts it on the map layer. What
 * covers what is settled by height, not by the order of drawing: outlines lie lowest, road
 * surfaces a metre above them, pictures and arrow far above both.
 */
#include "content/Gps/MapaArte.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/Data/Layers.h"
#include "content/Map/RoadNetwork.h"
#include "engine/core/World.h"
#include "engine/platform/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec3;

// Counted from the road's own height: for a road point at 12 m the surface lies at -28 m and its
// outline at -29 m, while the picture of a place at 12 m hangs at 52 m.
constexpr float kRoadsBelow = 40.f;  // m, the map's roads under the route line
constexpr float kIconsAbove = 40.f;  // m, the icons over it
constexpr float kMinHalfWidth = 5.f;  // m, so a lane's road still reads on the full map
constexpr float kDepotIcon = 26.f, kStationIcon = 18.f;  // m, half the side
constexpr float kArrowScale = 1.8f;  // of an arrow 20 m long
// Steps of 18 degrees: on a disc of 10 m radius the flat sides fall at most about 0.12 m inside
// the true circle.
constexpr int kDiscSides = 20;

std::shared_ptr<engine::Material> flat(const std::string& name, Color colour) {
    auto material = std::make_shared<engine::Material>(name, colour);
    material->setEmission(true);  // the map's colours as they are, whatever the sun
    return material;
}

engine::GameObject& drawn(engine::World& world, engine::Transform& parent, const std::string& name,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.setLayer(layer::kMapa);
    auto& renderer = object.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    // The map hangs inside the real world, so it must neither shadow the road nor be shaded by
    // what stands there.
    renderer.setCastShadows(false);
    renderer.setReceiveShadows(false);
    return object;
}

// Triangles face up: clockwise seen from above.
struct FlatMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;

    std::uint32_t add(Vec3 v) {
        vertices.push_back(v);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // Lays a separate quad for each segment, halfWidth to either side. drop is added to y, so a
    // negative value lowers the ribbon. Each end keeps its own height, so the strip follows
    // slopes. A line of fewer than two points adds nothing.
    void ribbon(const std::vector<Vec3>& line, float halfWidth, float drop) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            Vec3 along = line[i + 1] - line[i];
            along.y = 0.f;
            // Points less than a millimetre apart on the level are skipped, since a zero vector
            // cannot be normalised into a direction.
            if (glm::length(along) < 1e-3f) continue;
            const Vec3 right = glm::normalize(Vec3(along.z, 0.f, -along.x)) * halfWidth;
            const Vec3 down{0.f, drop, 0.f};
            const std::uint32_t l0 = add(line[i] - right + down), r0 = add(line[i] + right + down);
            const std::uint32_t l1 = add(line[i + 1] - right + down), r1 = add(line[i + 1] + right + down);
            triangles.insert(triangles.end(), {l0, l1, r0, r0, l1, r1});
        }
    }
    void disc(Vec3 centre, float radius) {
        const std::uint32_t c = add(centre);
        const float step = 2.f * 3.14159265f / kDiscSides;
        for (int k = 0; k < kDiscSides; ++k) {
            const float a = k * step, b = (k + 1) * step;
            const std::uint32_t p = add(centre + Vec3(std::cos(a), 0.f, std::sin(a)) * radius);
            const std::uint32_t q = add(centre + Vec3(std::cos(b), 0.f, std::sin(b)) * radius);
            // The angle runs from +x towards +z, anticlockwise from above, so q goes before p to
            // make the triangle face up.
            triangles.insert(triangles.end(), {c, q, p});
        }
    }
    std::shared_ptr<engine::Mesh> mesh(const std::string& name) {
        auto out = std::make_shared<engine::Mesh>(name);
        // Counted before the move below empties vertices. After this call the FlatMesh is spent.
        std::vector<Vec3> normals(vertices.size(), Vec3(0.f, 1.f, 0.f));
        out->setVertices(std::move(vertices));
        out->setNormals(std::move(normals));
        out->setTriangles(std::move(triangles));
        return out;
    }
};

void buildRoads(engine::World& world, engine::Transform& root, const RoadNetwork& network) {
    static const auto highway = flat("mapa-rodovia", {0.98f, 0.80f, 0.42f, 1.f});
    static const auto road = flat("mapa-estrada", {0.93f, 0.93f, 0.90f, 1.f});
    static const auto outline = flat("mapa-borda", {0.42f, 0.44f, 0.40f, 1.f});
    const Vec3 down{0.f, -kRoadsBelow, 0.f};
    for (std::size_t region = 0; region < network.regions().size(); ++region) {
        // One mesh of each kind per region: a road with more than one lane (faixas) goes to
        // highways, and the outlines of both kinds share edges.
        FlatMesh highways, roads, edges;
        for (const Road& r : network.roads()) {
            if (r.regiao != static_cast<int>(region)) continue;
            const float half = std::max(r.perfil.meiaLargura(), kMinHalfWidth);
            (r.perfil.faixas > 1 ? highways : roads).ribbon(r.p, half, -kRoadsBelow);
            // Wider by 1.5 m and a metre lower, so just a rim shows: a half width of 5 m gets an
            // outline of 6.5 m. Where roads meet at one height, the lower outline also cannot cut
            // across the other road's surface.
            edges.ribbon(r.p, half + 1.5f, -kRoadsBelow - 1.f);
        }
        for (const Node& n : network.nodes()) {
            if (n.regiao != static_cast<int>(region) || n.estradas.size() < 2) continue;
            // The disc fills the joint out to the widest road meeting here: with half widths of 4
            // and 7.5 m and a raio of 6 m, the radius is 7.5 m.
            float half = kMinHalfWidth;
            for (int e : n.estradas)
                half = std::max(half, network.roads()[static_cast<std::size_t>(e)].perfil.meiaLargura());
            const float radius = std::max(n.raio, half);
            roads.disc(n.posicao() + down, radius);
            edges.disc(n.posicao() + down + Vec3(0.f, -1.f, 0.f), radius + 1.5f);
        }
        const std::string name = network.regions()[region].nome;
        drawn(world, root, "Estradas" + name, roads.mesh("mapa-estradas"), road);
        drawn(world, root, "Rodovias" + name, highways.mesh("mapa-rodovias"), highway);
        drawn(world, root, "Bordas" + name, edges.mesh("mapa-bordas"), outline);
    }
}

// A square picture on a coloured tile with a dark rim; `inside(x, y)` (0..1, y up) says
// which pixels are the white pictogram.
template <class Inside>
std::shared_ptr<engine::Texture> pictogram(const std::string& name, std::uint32_t tile, Inside inside) {
    constexpr int kSize = 64;
    engine::Image image(kSize, kSize, tile);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampled at pixel centres, with v turned over because row 0 is the picture's top. The
            // rim takes four of the 64 pixels on each side.
            const float u = (x + 0.5f) / kSize, v = 1.f - (y + 0.5f) / kSize;
            if (u < 0.07f || u > 0.93f || v < 0.07f || v > 0.93f) image.setPixel(x, y, 0x202428ff);
            else if (inside(u, v)) image.setPixel(x, y, 0xffffffff);
        }
    return std::make_shared<engine::Texture>(std::move(image), name);
}

// Not the freight board's depotPicture declared in FreightPictures.h: including that header here
// would make the call in buildMapaArte ambiguous.
std::shared_ptr<engine::Texture> depotPicture() {
    // A warehouse: a wall with a wide door under a pitched roof.
    return pictogram("icone-transportadora", 0xe8731cff, [](float u, float v) {
        const bool wall = u > 0.22f && u < 0.78f && v > 0.22f && v < 0.55f;
        const bool door = u > 0.40f && u < 0.60f && v > 0.22f && v < 0.45f;
        // The roof reaches 0.34 to each side at the top of the wall, 0.06 past it, and narrows to
        // nothing at 0.80; halfway up, at 0.675, it reaches 0.17.
        const bool roof = v >= 0.55f && v < 0.80f && std::abs(u - 0.5f) < 0.34f * (0.80f - v) / 0.25f;
        return (wall && !door) || roof;
    });
}

std::shared_ptr<engine::Texture> stationPicture() {
    // A fuel pump with its hose.
    return pictogram("icone-posto", 0x1f9a4aff, [](float u, float v) {
        const bool body = u > 0.28f && u < 0.58f && v > 0.18f && v < 0.80f;
        const bool window = u > 0.34f && u < 0.52f && v > 0.58f && v < 0.73f;
        // Two bars: one leaves the pump's right edge at 0.58, the other hangs from its far end
        // down to 0.35.
        const bool hose = (u > 0.62f && u < 0.70f && v > 0.35f && v < 0.70f) || (u > 0.58f && u < 0.70f && v > 0.66f && v < 0.72f);
        return (body && !window) || hose;
    });
}

// A square facing its object's forward, upright along its up; the picture reads left to
// right as its camera sees it.
std::shared_ptr<engine::Mesh> tile(float half) {
    auto mesh = std::make_shared<engine::Mesh>("mapa-icone");
    mesh->setVertices({{-half, -half, 0.f}, {half, -half, 0.f}, {half, half, 0.f}, {-half, half, 0.f}});
    mesh->setNormals(std::vector<Vec3>(4, Vec3(0.f, 0.f, 1.f)));
    // u runs against x: from the side the square faces, +x is on the left, so the +x corners take
    // the picture's left edge.
    mesh->setUv({{1.f, 0.f}, {0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}});
    mesh->setTriangles({1, 2, 3, 1, 3, 0});
    return mesh;
}

// The place itself, with its picture (the billboard) high over it.
engine::GameObject& icon(engine::World& world, engine::Transform& root, const std::string& name, Vec3 at,
                         std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> look,
                         std::vector<engine::GameObject*>& pictures) {
    // The object stays at the place itself and only the child picture is raised. pictures gathers
    // the children of depots and stations in one list, apart from the lists of places.
    engine::GameObject& object = world.createObject(name, &root);
    object.transform().setPosition(at);
    engine::GameObject& picture = drawn(world, object.transform(), "Figura", std::move(mesh), std::move(look));
    picture.transform().setLocalPosition({0.f, kIconsAbove, 0.f});
    pictures.push_back(&picture);
    return object;
}

// The player's arrow, pointing along its object's forward, with a dark rim.
void playerArrow(engine::World& world, engine::Transform& icon) {
    static const auto fill = flat("mapa-jogador", {0.16f, 0.55f, 0.98f, 1.f});
    static const auto rim = flat("mapa-jogador-borda", {1.f, 1.f, 1.f, 1.f});
    auto arrow = [](float scale, float y) {
        FlatMesh m;
        const std::uint32_t tip = m.add(Vec3(0.f, y, 11.f) * Vec3(scale, 1.f, scale));
        const std::uint32_t right = m.add(Vec3(8.f, y, -9.f) * Vec3(scale, 1.f, scale));
        const std::uint32_t notch = m.add(Vec3(0.f, y, -4.f) * Vec3(scale, 1.f, scale));
        const std::uint32_t left = m.add(Vec3(-8.f, y, -9.f) * Vec3(scale, 1.f, scale));
        // Split along the line from tip to notch because the outline is concave: the notch at -4
        // lies ahead of the back corners at -9.
        m.triangles = {tip, right, notch, tip, notch, left};
        return m.mesh("mapa-seta");
    };
    // The 20 m outline comes to 36 m here; the white copy, 1.3 times larger and 1 m lower, shows
    // around it as a rim.
    drawn(world, icon, "Seta", arrow(kArrowScale, 1.f), fill).transform().setLocalPosition({0.f, kIconsAbove, 0.f});
    drawn(world, icon, "Borda", arrow(kArrowScale * 1.3f, 0.f), rim).transform().setLocalPosition({0.f, kIconsAbove, 0.f});
}

}  // namespace

MapaArte buildMapaArte(engine::World& world, const RoadNetwork& network) {
    MapaArte art;
    engine::GameObject& root = world.createObject("Mapa");
    buildRoads(world, root.transform(), network);

    auto depotLook = flat("mapa-transportadora", Color::white());
    depotLook->setMainTexture(depotPicture());
    auto stationLook = flat("mapa-posto", Color::white());
    stationLook->setMainTexture(stationPicture());
    const auto depotTile = tile(kDepotIcon), stationTile = tile(kStationIcon);
    // The icons keep the order of network.depots(). GpsObjects puts depot id k at k - 1, so the
    // depots have to be listed by id from 1 without gaps.
    for (const DepotPlace& depot : network.depots())
        art.iconesTransportadoras.push_back(&icon(world, root.transform(), "IconeTransportadora" + std::to_string(depot.id),
                                                  depotPosition(depot.id), depotTile, depotLook, art.figuras));
    for (const StationPlace& station : network.stations())
        art.iconesPostos.push_back(&icon(world, root.transform(), "IconePosto" + std::to_string(station.numero),
                                         station.centro, stationTile, stationLook, art.figuras));

    engine::GameObject& player = world.createObject("IconeJogador");
    playerArrow(world, player.transform());
    art.iconeJogador = &player;
    return art;
}

}  // namespace content
