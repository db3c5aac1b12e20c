/*
 * Fills a region with houses, trees and bushes by adding their shapes to the shared Scenery, which
 * holds one set of meshes to draw and one to collide with. Nothing becomes an object in the world
 * here, so this must run before Scenery::finish. Towns and vegetation each draw from their own
 * generator seeded by the region's index, so a region looks the same each time it loads, and a
 * change to one leaves the other's sequence alone. Within either, an added or removed random draw
 * alters whatever is placed after it.
 */
#include "content/Map/Town.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "content/Map/RoadNetwork.h"
#include "content/Map/Scenery.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kFloor = 3.f;  // m, storey height
const Vec3 kUp{0.f, 1.f, 0.f};

float uniform(std::minstd_rand& rng, float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(rng);
}

// One factor scales all three channels, so the shade varies while the hue holds, except where a
// channel is cut off at 1. An amount of 0.08 gives factors from 0.92 to 1.08.
engine::Color jitter(std::minstd_rand& rng, const engine::Color& c, float amount) {
    const float k = uniform(rng, 1.f - amount, 1.f + amount);
    return {std::min(c.r * k, 1.f), std::min(c.g * k, 1.f), std::min(c.b * k, 1.f), 1.f};
}

// The leaves picture is green already: foliage is tinted by the colour wanted over the
// picture's own, or the two greens multiply into a blot near black.
const engine::Color kLeavesPicture{0.24f, 0.40f, 0.15f};  // the picture's mean colour

// The result may exceed 1: a wanted green of 0.6 gives 0.6 / 0.40 = 1.5, which the picture's own
// 0.40 brings back to 0.6.
engine::Color onLeaves(const engine::Color& c) {
    return {c.r / kLeavesPicture.r, c.g / kLeavesPicture.g, c.b / kLeavesPicture.b, 1.f};
}

// A door in the middle of the front wall from `corner` along `along`.
void door(MeshBuilder& d, const Vec3& corner, const Vec3& along, const Vec3& out) {
    // Must not be zero, as the wall's direction is found by dividing by it.
    const float length = glm::length(along);
    const Vec3 u = along / length;
    // Half of the door's 1.4 m is taken off the wall's middle to find its near edge. The 4 cm
    // outwards keep it from flickering against the wall behind.
    d.face(kTronco, corner + u * (length * 0.5f - 0.7f) + out * 0.04f, kUp * 2.2f, u * 1.4f);
}

}  // namespace

// `foot` is the middle of the base and `yaw` turns the front, the local +z side with the door, in
// degrees. The whole house goes into the chunks that `foot` falls in, even when its walls cross
// into the next one.
void building(Scenery& scenery, const Vec3& foot, const Vec3& size, float yaw, const engine::Color& wall,
              const engine::Color& roof, int floors, bool gable) {
    MeshBuilder& d = scenery.draw(foot);
    // The storeys win over a size that is too low: 3.5 m asked for with two floors gives 6 m
    // walls.
    const float walls = std::max(size.y, floors * kFloor);
    // Red walls are bare brick; the rest plaster, both with a window a storey.
    const bool brick = wall.r > wall.g + 0.25f;
    d.box(brick ? kTijolo : kParedes, foot, {size.x, walls, size.z}, yaw,
          brick ? engine::Color{1.f, 0.95f, 0.92f, 1.f} : wall);
    // One plain box stands for the house, 2 m taller than the walls to take in part of the roof.
    // Solid meshes have a single run, hence the 0.
    scenery.solid(foot).box(0, foot, {size.x, walls + 2.f, size.z}, yaw);
    const float r = glm::radians(yaw);
    // At yaw 0 the front looks along +z, at 90 along +x, which is what the yaws in buildTowns rely
    // on.
    const Vec3 z{std::sin(r), 0.f, std::cos(r)}, x{z.z, 0.f, -z.x};
    const Vec3 hx = x * (size.x * 0.5f), hz = z * (size.z * 0.5f);
    // The front wall's corner on the left seen from outside, its run to the right.
    door(d, foot + hx + hz, -x * size.x, z);
    const Vec3 top = foot + kUp * walls;
    if (!gable) {
        // A flat roof is a concrete slab reaching 15 cm past each wall; the `roof` colour is not
        // used for it.
        d.box(kConcreto, top, {size.x + 0.3f, 0.6f, size.z + 0.3f}, yaw);
        return;
    }
    // Ridge along the longer side; the roof overhangs the walls a little.
    const bool alongZ = size.z >= size.x;
    // `a` runs along the ridge and `c` across it, so the rest of the roof is written once for both
    // directions.
    const Vec3 a = alongZ ? z : x, c = alongZ ? x : z;
    const float len = (alongZ ? size.z : size.x) + 0.8f, span = (alongZ ? size.x : size.z) * 0.5f + 0.4f;
    // A house 10 m across has a span of 5 + 0.4 = 5.4 m and a rise of 2.97 m. The cap takes over
    // from a span of about 6.4 m, so wide houses get flatter roofs.
    const float rise = std::min(span * 0.55f, 3.5f);
    const Vec3 ridge0 = top - a * (len * 0.5f) + kUp * rise, ridge1 = top + a * (len * 0.5f) + kUp * rise;
    // Two slopes, each wound to show from outside.
    const Vec3 e1 = ridge1 - ridge0;
    for (float s : {1.f, -1.f}) {
        const Vec3 down = c * (span * s) - kUp * rise;
        // A face shows on the side its two edges' cross product points to. When that is downwards,
        // starting from the other end of the ridge with the edge reversed covers the same slope
        // and turns it over.
        if (glm::dot(glm::cross(e1, down), kUp) > 0.f) d.face(kTelhado, ridge0, e1, down, roof);
        else d.face(kTelhado, ridge1, -e1, down, roof);
    }
    // Gable ends.
    const float halfWall = (alongZ ? size.x : size.z) * 0.5f;
    for (float end : {-1.f, 1.f}) {
        const Vec3 base = top + a * ((alongZ ? size.z : size.x) * 0.5f * end);
        const Vec3 n = a * end;
        // The peak is lowered by halfWall / span because the roof is wider than the wall. In the
        // 10 m house it is 2.75 m instead of 2.97 m, so the gable's edges run parallel to the
        // slopes and stay beneath them.
        const Vec3 p0 = base - c * halfWall, p1 = base + c * halfWall, p2 = base + kUp * (rise * halfWall / span);
        const std::uint32_t i0 = d.vertex(p0, n, {0.f, 0.f}, wall), i1 = d.vertex(p1, n, {halfWall * 2.f, 0.f}, wall);
        const std::uint32_t i2 = d.vertex(p2, n, {halfWall, rise}, wall);
        // Which order faces outwards depends on the end and on the ridge's direction, so it is
        // tested rather than assumed.
        if (glm::dot(glm::cross(p2 - p0, p1 - p0), n) > 0.f) d.triangle(kParedes, i0, i2, i1);
        else d.triangle(kParedes, i0, i1, i2);
    }
}

void buildTowns(const RoadNetwork& map, int region, Scenery& scenery) {
    const RegionData& data = map.regions()[static_cast<std::size_t>(region)];
    const LandStyle& style = data.estilo;
    std::minstd_rand rng(static_cast<unsigned>(1000 + data.indice));
    for (const BlockData& block : data.quadras) {
        // Buildings face the streets on all four sides, deepest at the middle of each edge.
        struct Edge {
            Vec3 start, along, out;
            float length;
            float yaw;
        };
        const Vec2 h = block.tamanho * 0.5f;
        const Vec3 c{block.centro.x, block.altura, block.centro.y};
        // Each edge starts at a corner and runs along its side, with `out` pointing to the street
        // and `yaw` turning a house's front the same way.
        const Edge edges[] = {
            {c + Vec3(-h.x, 0, h.y), {1, 0, 0}, {0, 0, 1}, block.tamanho.x, 0.f},
            {c + Vec3(h.x, 0, -h.y), {-1, 0, 0}, {0, 0, -1}, block.tamanho.x, 180.f},
            {c + Vec3(h.x, 0, h.y), {0, 0, -1}, {1, 0, 0}, block.tamanho.y, 90.f},
            {c + Vec3(-h.x, 0, -h.y), {0, 0, 1}, {-1, 0, 0}, block.tamanho.y, 270.f},
        };
        for (const Edge& e : edges) {
            // Rows keep 12 m from both ends of their edge, which leaves the block's corners open.
            // An edge of 24 m or less gets no houses.
            float t = 12.f;
            while (t < e.length - 12.f) {
                const float width = std::min(uniform(rng, 8.f, 15.f), e.length - 12.f - t);
                // The last plot is trimmed to the room left, and a remainder too narrow for a
                // house ends the row.
                if (width < 6.f) break;
                const float depth = std::min(uniform(rng, 9.f, 14.f), std::min(h.x, h.y) - 1.f);
                // Cutting the fraction off makes the range 1 to `andares`: with 3, the draw stays
                // below 2.99 and gives 1, 2 or 3. The 0.01 keeps the top value out of reach.
                const int floors = 1 + static_cast<int>(uniform(rng, 0.f, static_cast<float>(style.andares) - 0.01f));
                // Puts the front wall 1.5 m inside the block's edge. The first plot, 10 m wide and
                // 10 m deep, has its middle 17 m along and 6.5 m in.
                const Vec3 foot = e.start + e.along * (t + width * 0.5f) - e.out * (depth * 0.5f + 1.5f);
                const engine::Color wall =
                    jitter(rng, style.paredes[static_cast<std::size_t>(rng() % style.paredes.size())], 0.08f);
                const engine::Color roof =
                    jitter(rng, style.telhados[static_cast<std::size_t>(rng() % style.telhados.size())], 0.1f);
                // Taking 0.6 m off the plot's width leaves a gap even when the next plot follows
                // at once. Houses up to two floors have gables; of the taller ones about one in
                // three does.
                building(scenery, foot, {width - 0.6f, floors * kFloor + uniform(rng, 0.2f, 1.f), depth}, e.yaw, wall,
                         roof, floors, floors <= 2 || rng() % 3 == 0);
                t += width + uniform(rng, 0.f, 3.f);
            }
        }
        // A tree or two in the back yards.
        for (int k = 0; k < 3; ++k) {
            // Stays within the middle 40% of each side: in a block 100 m wide, 20 m either way
            // from the centre. These trees are drawn but have no solid part.
            const Vec3 p = c + Vec3(uniform(rng, -h.x * 0.4f, h.x * 0.4f), 0.f, uniform(rng, -h.y * 0.4f, h.y * 0.4f));
            MeshBuilder& d = scenery.draw(p);
            d.cylinder(kTronco, p, 0.25f, 3.f, 5);
            d.blob(kFolhas, p + kUp * 4.5f, 2.6f, 4.f, onLeaves(jitter(rng, style.grama, 0.2f)));
        }
    }
}

namespace {

// `k` scales the whole plant, so trunk and crown keep their proportions. A `kind` without a case
// of its own gets the broad crown.
void tree(Scenery& scenery, std::minstd_rand& rng, const Vec3& p, int kind, const engine::Color& green) {
    MeshBuilder& d = scenery.draw(p);
    const float k = uniform(rng, 0.75f, 1.35f);
    const engine::Color leaves = onLeaves(jitter(rng, green, 0.18f));
    switch (kind) {
        case 1:  // pine
            d.cylinder(kTronco, p, 0.22f * k, 3.f * k, 5);
            d.cone(kFolhas, p + kUp * (2.f * k), 2.8f * k, 5.f * k, 7, leaves);
            d.cone(kFolhas, p + kUp * (4.5f * k), 2.f * k, 4.5f * k, 7, leaves);
            break;
        case 2:  // palm
            d.cylinder(kTronco, p, 0.2f * k, 7.f * k, 5);
            for (int i = 0; i < 5; ++i) {
                // 1.2566 is a fifth of a turn in radians. The random part is less than that step,
                // so the fronds keep their order round the trunk.
                const float a = 1.2566f * static_cast<float>(i) + uniform(rng, 0.f, 0.5f);
                const Vec3 dir{std::sin(a), 0.f, std::cos(a)};
                d.blob(kFolhas, p + kUp * (7.f * k) + dir * (1.6f * k), 1.9f * k, 0.6f * k, leaves);
            }
            break;
        case 3:  // twisted shrub of the dry land
            d.cylinder(kTronco, p, 0.18f * k, 1.8f * k, 5);
            d.blob(kFolhas, p + kUp * (2.4f * k) + Vec3(0.6f, 0.f, 0.2f) * k, 1.8f * k, 1.6f * k, leaves);
            d.blob(kFolhas, p + kUp * (2.1f * k) - Vec3(0.7f, 0.f, 0.3f) * k, 1.4f * k, 1.3f * k, leaves);
            break;
        default:  // broad crown
            d.cylinder(kTronco, p, 0.3f * k, 3.5f * k, 6);
            d.blob(kFolhas, p + kUp * (5.f * k), 3.f * k, 4.f * k, leaves);
            d.blob(kFolhas, p + kUp * (5.8f * k) + Vec3(1.2f, 0.f, 0.5f) * k, 2.f * k, 2.6f * k, leaves);
            break;
    }
    // Only the trunk stops anything; the crown can be passed through. The box is 4 m tall whatever
    // the tree's kind or scale.
    scenery.solid(p).box(0, p, {0.5f * k, 4.f, 0.5f * k}, 0.f);
}

// Bushes are drawn only, so a truck drives through them.
void shrub(Scenery& scenery, std::minstd_rand& rng, const Vec3& p, const engine::Color& green) {
    const float k = uniform(rng, 0.6f, 1.3f);
    scenery.draw(p).blob(kFolhas, p + kUp * (0.5f * k), 1.2f * k, 1.2f * k, onLeaves(jitter(rng, green, 0.25f)));
}

}  // namespace

void buildVegetation(const RoadNetwork& map, int region, Scenery& scenery) {
    const RegionData& data = map.regions()[static_cast<std::size_t>(region)];
    std::minstd_rand rng(static_cast<unsigned>(77 + data.indice));
    const engine::Color& g = data.estilo.grama;
    const engine::Color green{g.r * 0.75f, g.g * 0.75f, g.b * 0.75f, 1.f};
    // Tells whether a plant may stand at a point. The gap counts from the road's edge, not its
    // middle: with a half width of 5 m and a gap of 6, anything nearer than 11 m is refused. A
    // negative `estrada` means no road was found and must not be used as an index.
    auto clear = [&](float x, float z, float gap) {
        const RoadNetwork::Nearest n = map.nearestRoad(x, z, 60.f);
        if (n.estrada >= 0 && n.distancia < map.roads()[static_cast<std::size_t>(n.estrada)].perfil.meiaLargura() + gap)
            return false;
        for (const BlockData& b : data.quadras)
            if (std::abs(x - b.centro.x) < b.tamanho.x * 0.5f + 4.f && std::abs(z - b.centro.y) < b.tamanho.y * 0.5f + 4.f)
                return false;
        for (const DepotPlace& d : map.depots())
            if (glm::length(Vec2(x - d.patio.x, z - d.patio.z)) < 60.f) return false;
        for (const StationPlace& s : map.stations())
            if (glm::length(Vec2(x - s.centro.x, z - s.centro.z)) < 35.f) return false;
        return true;
    };
    for (const GroveData& grove : data.matas)
        for (int i = 0; i < grove.quantidade; ++i) {
            // The square root spreads the plants evenly over the disc; without it they would crowd
            // at the centre. A draw of 0.25 gives half the radius, and that inner circle holds a
            // quarter of the area.
            const float a = uniform(rng, 0.f, 6.2832f), r = grove.raio * std::sqrt(uniform(rng, 0.f, 1.f));
            const float x = grove.centro.x + std::sin(a) * r, z = grove.centro.y + std::cos(a) * r;
            // A refused point is not tried again, so `quantidade` is the most a grove can have.
            if (!clear(x, z, 6.f)) continue;
            // Sunk 10 cm so that no gap shows under the trunk on sloping ground.
            const Vec3 p{x, map.terrainHeight(x, z) - 0.1f, z};
            if (rng() % 4 == 0) shrub(scenery, rng, p, green);
            else tree(scenery, rng, p, data.estilo.arvore, green);
        }
    // Now and then a tree or a bush along the country roads.
    for (const Road& road : map.roads()) {
        // Each region plants along its own roads only, so none is planted twice, and town streets
        // are left out.
        if (road.regiao != region || road.data->tipo == RoadKind::Rua) continue;
        // The step is drawn even after a refused spot, so the walk always moves on.
        for (float s = road.inicio + 20.f; s < road.fim - 20.f; s += uniform(rng, 25.f, 70.f)) {
            const float side = rng() % 2 ? 1.f : -1.f;
            // At least 9 m from the road's edge, more than the 7 m tested next, so on a straight
            // stretch the test refuses a spot for something other than this road.
            const Vec3 at = road.at(s) + road.rightAt(s) * (side * (road.perfil.meiaLargura() + uniform(rng, 9.f, 22.f)));
            if (!clear(at.x, at.z, 7.f)) continue;
            const Vec3 p{at.x, map.terrainHeight(at.x, at.z) - 0.1f, at.z};
            if (rng() % 3 == 0) shrub(scenery, rng, p, green);
            else tree(scenery, rng, p, data.estilo.arvore, green);
        }
    }
}

}  // namespace content
