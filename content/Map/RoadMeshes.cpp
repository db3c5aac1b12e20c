#include "content/Map/RoadMeshes.h"

#include <cmath>

#include "content/Map/MapMaterials.h"
#include "content/Map/MeshBuilder.h"
#include "content/Map/RoadNetwork.h"
#include "content/Map/Scenery.h"
#include "content/Map/Terrain.h"
#include "content/Map/Verge.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

enum Band : std::size_t { kAsphalt, kShoulder, kKerb, kPavement, kVerge, kBands };
enum Paint : std::size_t { kWhite, kYellow, kPaints };
enum PadRun : std::size_t { kPad, kPadVerge, kPadRuns };

constexpr float kKerbHeight = 0.15f;   // m
constexpr float kPaintLift = 0.012f;   // m, markings above the surface
constexpr float kPadLift = 0.006f;     // m, a junction's disc above the roads that meet in it
constexpr float kLine = 0.12f;         // m, width of a marking line
const Vec3 kUp{0.f, 1.f, 0.f};

constexpr float kPastBorder = 120.f;  // m the road runs on into the next region's land

// The road's stations from its trimmed start to its trimmed end; at a border it runs on,
// so the truck is still on this road when the region ahead arrives.
std::vector<float> stations(const RoadNetwork& map, const Road& road) {
    std::vector<float> out;
    if (map.nodes()[static_cast<std::size_t>(road.de)].data->saida != 0) out.push_back(-kPastBorder);
    out.push_back(road.inicio);
    for (float s : road.s)
        if (s > road.inicio + 0.5f && s < road.fim - 0.5f) out.push_back(s);
    out.push_back(road.fim);
    if (map.nodes()[static_cast<std::size_t>(road.ate)].data->saida != 0) out.push_back(road.fim + kPastBorder);
    return out;
}

struct Section {
    float from, to;     // m, offsets across (right positive)
    float hFrom, hTo;   // m, heights above the centre line
    Band band;
};

std::vector<Section> crossSection(const RoadProfile& p) {
    const float lanes = p.meiaPista(), outer = p.meiaLargura();
    std::vector<Section> out;
    auto mirror = [&](Section s) {
        out.push_back(s);
        out.push_back({-s.to, -s.from, s.hTo, s.hFrom, s.band});
    };
    mirror({0.f, lanes, 0.f, 0.f, kAsphalt});
    if (p.calcada > 0.f) {
        mirror({lanes, lanes, 0.f, kKerbHeight, kKerb});
        mirror({lanes, lanes + 0.2f, kKerbHeight, kKerbHeight, kKerb});
        mirror({lanes + 0.2f, outer, kKerbHeight, kKerbHeight, kPavement});
        mirror({outer, outer + 0.6f, kKerbHeight, -kVergeDrop, kVerge});
    } else {
        mirror({lanes, outer, 0.f, -0.03f, kShoulder});
        mirror({outer, outer + kVergeWidth, -0.03f, -kVergeDrop, kVerge});
    }
    return out;
}

void ribbon(MeshBuilder& b, const RoadNetwork& map, const Road& road, const std::vector<float>& ss, const Section& sec) {
    std::uint32_t prevA = 0, prevB = 0;
    for (std::size_t i = 0; i < ss.size(); ++i) {
        const Vec3 c = road.at(ss[i]), r = road.rightAt(ss[i]);
        const Vec3 a = c + r * sec.from + kUp * sec.hFrom, e = c + r * sec.to + kUp * sec.hTo;
        Vec3 across = e - a;
        if (glm::length(across) < 1e-4f) across = r;
        const Vec3 fwd = road.dirAt(ss[i]);
        Vec3 n = glm::cross(fwd, glm::normalize(across));
        if (glm::length(n) < 1e-4f) n = kUp;
        n = glm::normalize(n);
        // The verge takes the land's colour where it is.
        const engine::Color ca = sec.band == kVerge ? landColour(map.regions(), a.x, a.z, 0.3f) : engine::Color::white();
        const engine::Color ce = sec.band == kVerge ? landColour(map.regions(), e.x, e.z, 0.3f) : engine::Color::white();
        const std::uint32_t ia = b.vertex(a, n, {ss[i], sec.from}, ca);
        const std::uint32_t ie = b.vertex(e, n, {ss[i], sec.to}, ce);
        if (i > 0) b.quad(sec.band, prevA, ia, ie, prevB);
        prevA = ia, prevB = ie;
    }
}

// A painted line `offset` m right of the centre, solid or in dashes.
void line(MeshBuilder& b, std::size_t paint, const Road& road, const std::vector<float>& ss, float offset,
          float dash, float gap) {
    auto quadAt = [&](float s0, float s1) {
        const Vec3 c0 = road.at(s0), c1 = road.at(s1);
        const Vec3 r0 = road.rightAt(s0), r1 = road.rightAt(s1);
        const float h = kLine * 0.5f;
        const Vec3 lift = kUp * kPaintLift;
        const std::uint32_t a = b.vertex(c0 + r0 * (offset - h) + lift, kUp, {s0, offset - h});
        const std::uint32_t d = b.vertex(c1 + r1 * (offset - h) + lift, kUp, {s1, offset - h});
        const std::uint32_t e = b.vertex(c1 + r1 * (offset + h) + lift, kUp, {s1, offset + h});
        const std::uint32_t f = b.vertex(c0 + r0 * (offset + h) + lift, kUp, {s0, offset + h});
        b.quad(paint, a, d, e, f);
    };
    if (dash <= 0.f) {
        for (std::size_t i = 0; i + 1 < ss.size(); ++i) quadAt(ss[i], ss[i + 1]);
        return;
    }
    for (float s = ss.front() + gap * 0.5f; s + dash < ss.back(); s += dash + gap) quadAt(s, s + dash);
}

// A paved disc and, round its rim, a verge sloping down below the land as a road's does:
// a wheel that leaves the disc beside a road rolls off it and back on, instead of meeting
// its edge standing above the land.
void disc(MeshBuilder& b, const RoadNetwork& map, const Vec3& centre, float radius) {
    constexpr int kSides = 28;
    // Its sides touch the circle the roads are trimmed to, so the disc covers all of it.
    const float corner = radius / std::cos(3.14159265f / kSides);
    const std::uint32_t c = b.vertex(centre, kUp, {centre.x, centre.z});
    std::vector<Vec3> edge(kSides);
    std::uint32_t rim[kSides];
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.f * 3.14159265f * static_cast<float>(i) / kSides;
        edge[i] = centre + Vec3(std::sin(a), 0.f, std::cos(a)) * corner;
        rim[i] = b.vertex(edge[i], kUp, {edge[i].x, edge[i].z});
    }
    for (int i = 0; i < kSides; ++i) b.triangle(kPad, c, rim[i], rim[(i + 1) % kSides]);
    verge(b, kPadVerge, map.regions(), edge);
}

void guardRail(Scenery& scenery, const Road& road, const std::vector<float>& ss, float offset,
               const RoadNetwork& map, int roadIndex) {
    constexpr float kHeight = 0.75f, kBand = 0.32f, kPostGap = 8.f;
    auto skip = [&](float s) {  // leave room to drive into a filling station
        for (const StationPlace& st : map.stations()) {
            if (st.estrada != roadIndex) continue;
            const Vec3 d = road.at(s) + road.rightAt(s) * offset - st.centro;
            if (glm::length(Vec2(d.x, d.z)) < st.tamanho.z * 0.5f + 24.f) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i + 1 < ss.size(); ++i) {
        const Vec3 a = road.at(ss[i]) + road.rightAt(ss[i]) * offset, e = road.at(ss[i + 1]) + road.rightAt(ss[i + 1]) * offset;
        if (skip(ss[i]) || skip(ss[i + 1])) continue;
        MeshBuilder& draw = scenery.draw(a);
        const Vec3 low{0.f, kHeight - kBand, 0.f}, high{0.f, kHeight, 0.f};
        // Both faces of the band, so it shows from the road and from the field.
        const Vec3 along = e - a;
        draw.face(kMetal, a + low, along, high - low);
        draw.face(kMetal, e + low, -along, high - low);
        MeshBuilder& solid = scenery.solid(a);
        solid.face(0, a, along, {0.f, kHeight + 0.3f, 0.f});
        solid.face(0, e, -along, {0.f, kHeight + 0.3f, 0.f});
        const float len = glm::length(along);
        for (float d = 0.f; d < len; d += kPostGap) {
            const Vec3 post = a + along * (d / len);
            draw.box(kMetal, post, {0.12f, kHeight, 0.12f}, 0.f);
        }
    }
}

void lamps(Scenery& scenery, const Road& road, float offset) {
    constexpr float kGap = 32.f, kPole = 7.5f;
    int k = 0;
    for (float s = road.inicio + 10.f; s < road.fim - 10.f; s += kGap, ++k) {
        const float side = (k % 2 == 0) ? 1.f : -1.f;
        const Vec3 r = road.rightAt(s) * side;
        const Vec3 foot = road.at(s) + r * offset + kUp * kKerbHeight;
        MeshBuilder& draw = scenery.draw(foot);
        draw.cylinder(kMetal, foot, 0.09f, kPole, 6);
        const Vec3 arm = foot + kUp * kPole - r * 1.f;
        draw.orientedBox(kMetal, arm, road.rightAt(s), kUp, road.dirAt(s), {2.f, 0.1f, 0.1f});
        draw.orientedBox(kLuz, arm - r * 0.7f - kUp * 0.1f, road.rightAt(s), kUp, road.dirAt(s), {0.6f, 0.12f, 0.3f});
        scenery.solid(foot).box(0, foot, {0.2f, kPole, 0.2f}, 0.f);
    }
}

}  // namespace

void buildRoads(engine::World& world, engine::Transform& root, const RoadNetwork& map, int region,
                const MapMaterials& m, Scenery& scenery) {
    engine::GameObject& group = world.createObject("Estradas", &root);
    const std::vector<std::shared_ptr<engine::Material>> surfaces{m.asfalto, m.acostamento, m.meioFio, m.calcada,
                                                                  m.terreno};
    const std::vector<std::shared_ptr<engine::Material>> paints{m.faixaBranca, m.faixaAmarela};
    for (std::size_t r = 0; r < map.roads().size(); ++r) {
        const Road& road = map.roads()[r];
        if (road.regiao != region) continue;
        const RoadProfile& p = road.perfil;
        const std::vector<float> ss = stations(map, road);
        MeshBuilder surface(kBands);
        for (const Section& sec : crossSection(p)) ribbon(surface, map, road, ss, sec);
        auto mesh = surface.finish(road.data->nome);
        engine::GameObject& object = world.createObject(road.data->nome, &group.transform());
        // Roads, their paint and junctions lie on the land: nothing of theirs is worth a
        // shadow, and leaving them out of the shadow map keeps it to what stands up.
        auto& drawn = object.addComponent<engine::MeshRenderer>(mesh);
        drawn.setMaterials(surfaces);
        drawn.setCastShadows(false);
        object.addComponent<engine::MeshCollider>().setSharedMesh(mesh);

        MeshBuilder marks(kPaints);
        if (p.centroContinuo) {
            line(marks, kYellow, road, ss, -0.15f, 0.f, 0.f);
            line(marks, kYellow, road, ss, 0.15f, 0.f, 0.f);
        } else {
            line(marks, kYellow, road, ss, 0.f, 4.f, 6.f);
        }
        for (int j = 1; j < p.faixas; ++j) {
            line(marks, kWhite, road, ss, p.faixa * j, 4.f, 8.f);
            line(marks, kWhite, road, ss, -p.faixa * j, 4.f, 8.f);
        }
        if (p.bordas) {
            line(marks, kWhite, road, ss, p.meiaPista() - 0.15f, 0.f, 0.f);
            line(marks, kWhite, road, ss, -(p.meiaPista() - 0.15f), 0.f, 0.f);
        }
        engine::GameObject& paint = world.createObject("Faixas", &object.transform());
        auto& painted = paint.addComponent<engine::MeshRenderer>(marks.finish("Faixas"));
        painted.setMaterials(paints);
        painted.setCastShadows(false);

        if (p.defensas) {
            const float at = p.meiaPista() + p.acostamento - 0.3f;
            guardRail(scenery, road, ss, at, map, static_cast<int>(r));
            guardRail(scenery, road, ss, -at, map, static_cast<int>(r));
        }
        if (p.postes) lamps(scenery, road, p.meiaPista() + 0.6f);
    }

    // Where roads meet, and where one ends with nowhere to go but back.
    MeshBuilder pads(kPadRuns), stops(1);
    for (const Node& node : map.nodes()) {
        if (node.regiao != region) continue;
        if (node.raio > 0.f) disc(pads, map, node.posicao() + kUp * kPadLift, node.raio);
    }
    for (const Junction& j : map.junctions()) {
        if (map.nodes()[static_cast<std::size_t>(j.no)].regiao != region) continue;
        for (const Approach& a : j.aproximacoes) {
            const float y = glm::radians(a.rumo);
            const Vec3 fwd{std::sin(y), 0.f, std::cos(y)};
            stops.face(0, a.linhaA - fwd * 1.5f + kUp * (kPaintLift + kPadLift), fwd * 0.45f, a.linhaB - a.linhaA);
        }
    }
    if (!pads.empty()) {
        auto mesh = pads.finish("Cruzamentos");
        engine::GameObject& object = world.createObject("Cruzamentos", &group.transform());
        auto& drawn = object.addComponent<engine::MeshRenderer>(mesh);
        drawn.setMaterials({m.asfalto, m.terreno});
        drawn.setCastShadows(false);
        object.addComponent<engine::MeshCollider>().setSharedMesh(mesh);
    }
    if (!stops.empty())
        world.createObject("LinhasDeRetencao", &group.transform())
            .addComponent<engine::MeshRenderer>(stops.finish("LinhasDeRetencao"), m.faixaBranca)
            .setCastShadows(false);
}

}  // namespace content
