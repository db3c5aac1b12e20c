// Each region built as its scene: the named places other subsystems find, its own
// ambience, and ground under every road point.
#include <gtest/gtest.h>

#include "content/Data/Layers.h"
#include "content/Map/RegionBuilder.h"
#include "content/Map/RoadNetwork.h"
#include "content/Scenes/GameContent.h"
#include "content/Sounds/SoundBank.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/Fretes/Exit.h"
#include "game/GPS/GPSOffset.h"
#include "game/Manager/SomAmbiente.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::Vec3;

const std::vector<std::string>& cities() {
    static const std::vector<std::string> names = [] {
        std::string error;
        auto content = content::GameContent::load(error);
        return content ? content->cidades : std::vector<std::string>{};
    }();
    return names;
}

// A region built as its scene, its first frame run.
struct BuiltRegion {
    explicit BuiltRegion(int index) : region(index), data(map.regions()[static_cast<std::size_t>(index)]) {
        world.scenes().registerScene(data.nome, data.indice,
                                     [this](engine::World& w) { content::buildRegion(w, map, region, cities()); });
        world.scenes().loadScene(data.indice);
        world.frame(1.f / 60.f);
    }
    boleia::testing::TempDataFolder folder;
    const content::RoadNetwork& map = content::mapNetwork();
    const int region;
    const content::RegionData& data;
    engine::World world;
};

class RegionBuild : public ::testing::TestWithParam<int> {
protected:
    BuiltRegion built{GetParam()};
    const content::RoadNetwork& map = built.map;
    const int region = built.region;
    const content::RegionData& data = built.data;
    engine::World& world = built.world;
};

TEST_P(RegionBuild, HasItsPlacesAndGroundUnderEveryRoadPoint) {
    ASSERT_NE(world.find(data.nome), nullptr);
    EXPECT_NE(world.find(data.nome + "/GPSOffset")->getComponent<game::GPSOffset>(), nullptr);

    // Pines, red hills, cerrado, farmland and coast, in build-index order; a town murmur in each.
    const std::string_view countryside[] = {content::sound::AmbienceHighlands, content::sound::AmbienceHills,
                                            content::sound::AmbienceCerrado, content::sound::AmbienceFarmland,
                                            content::sound::AmbienceCoast};
    const auto* ambience = world.find(data.nome + "/Ambiente")->getComponent<game::SomAmbiente>();
    ASSERT_NE(ambience, nullptr);
    EXPECT_EQ(ambience->SomCampo->clip()->name(), countryside[region]);
    EXPECT_EQ(ambience->SomCidade->clip()->name(), content::sound::AmbienceTown);
    EXPECT_EQ(ambience->regiao.minimo, data.minimo);
    EXPECT_EQ(ambience->regiao.maximo, data.maximo);
    ASSERT_FALSE(data.quadras.empty());
    EXPECT_EQ(ambience->quadras.size(), data.quadras.size());

    for (const content::DepotPlace& depot : map.depots()) {
        if (depot.regiao != region) continue;
        const std::string name = "Transportadora" + std::to_string(depot.id);
        engine::GameObject* object = world.find(name);
        ASSERT_NE(object, nullptr) << name;
        const auto* trigger = object->getComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        ASSERT_NE(world.find(data.nome + "/Lugares/" + name + "/SpawnCarreta"), nullptr);
    }
    int stations = 0;
    for (const content::StationPlace& station : map.stations()) {
        if (station.regiao != region) continue;
        engine::GameObject* object = world.find("Posto" + std::to_string(station.numero));
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->getComponent<engine::BoxCollider>()->isTrigger());
        ++stations;
    }
    EXPECT_GE(stations, 1);
    for (const content::ExitPlace& exit : map.exits()) {
        if (exit.regiao != region) continue;
        engine::GameObject* object = world.find("Saida" + std::to_string(exit.proxima));
        ASSERT_NE(object, nullptr);
        const auto* component = object->getComponent<game::Exit>();
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(static_cast<int>(component->nextScene), exit.proxima);
        EXPECT_EQ(static_cast<int>(component->currentScene), data.indice);
    }

    // Every road point stands on the road's own surface, and so do the drop-off points.
    auto& physics = world.module<engine::PhysicsWorld>();
    const auto& points = map.roadPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (map.pointRegion(i) != region) continue;
        const Vec3 p = points[i].position;
        const auto hit = physics.raycast(p + Vec3(0.f, 30.f, 0.f), {0.f, -1.f, 0.f}, 60.f);
        ASSERT_TRUE(hit) << "no ground at point " << i;
        EXPECT_NEAR(hit->point.y, p.y, 0.08f) << "point " << i << " at " << p.x << ", " << p.z;
    }
    for (const content::DepotPlace& depot : map.depots()) {
        if (depot.regiao != region) continue;
        // Each spot and how high above the ground it is authored.
        const std::pair<Vec3, float> spots[] = {{depot.entrega, 0.6f}, {depot.patio, -0.05f}, {depot.carreta, 0.25f}};
        for (const auto& [p, above] : spots) {
            const auto hit = physics.raycast(p + Vec3(0.f, 20.f, 0.f), {0.f, -1.f, 0.f}, 40.f);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->point.y, p.y - above, 0.1f) << "depot " << depot.id;
        }
    }
}

// Round every junction's paved disc the ground meets its rim and climbs to it gently:
// a wheel rolling back onto the disc from beside a road finds no edge to stop against.
TEST_P(RegionBuild, TheGroundMeetsEveryJunctionDiscWithNoStep) {
    auto& physics = world.module<engine::PhysicsWorld>();
    constexpr float kStep = 0.05f;       // m between samples, walking in towards the disc
    constexpr float kMostClimb = 0.02f;  // m a sample onto the disc or its verge may rise
    int discs = 0;
    for (const content::Node& node : map.nodes()) {
        if (node.regiao != region || node.raio <= 0.f) continue;
        ++discs;
        const Vec3 centre = node.posicao();
        for (float angle = 0.f; angle < 360.f; angle += 3.f) {
            const Vec3 out{std::sin(glm::radians(angle)), 0.f, std::cos(glm::radians(angle))};
            auto ground = [&](float r) {
                return physics.raycast(centre + out * r + Vec3(0.f, 5.f, 0.f), {0.f, -1.f, 0.f}, 10.f);
            };
            SCOPED_TRACE(node.data->id + " at " + std::to_string(static_cast<int>(angle)) + " degrees");
            // Just outside the rim: the disc's verge, a road or a pavement, never the land far below.
            const auto inside = ground(node.raio - 0.3f), outside = ground(node.raio + 0.05f);
            ASSERT_TRUE(inside && outside);
            EXPECT_GE(outside->point.y, inside->point.y - 0.03f) << "the ground at the rim lies below the disc";
            const float far = node.raio + 3.f;
            float before = ground(far)->point.y;
            for (float r = far - kStep; r >= node.raio - 0.3f; r -= kStep) {
                const auto hit = ground(r);
                ASSERT_TRUE(hit);
                if (hit->gameObject().name() == "Cruzamentos") {
                    ASSERT_LE(hit->point.y - before, kMostClimb) << "a step up onto the disc at " << r << " m";
                }
                before = hit->point.y;
            }
        }
    }
    EXPECT_GT(discs, 10);
}

// Round every yard's and forecourt's slab the ground climbs to its top edge gently on all
// four sides and at the corners: a truck driving off the slab beside its gate, or back
// onto it across the grass, meets no concrete side standing above the land.
TEST_P(RegionBuild, TheGroundMeetsEverySlabWithNoStep) {
    auto& physics = world.module<engine::PhysicsWorld>();
    // The ground a wheel stands on: not the buildings, pumps and trees, nor the traffic.
    const engine::LayerMask ground =
        engine::kAllLayers & ~engine::layerBit(content::layer::kWalls) & ~engine::layerBit(content::layer::kTrafego);
    constexpr float kStep = 0.05f;       // m between samples, walking in towards the slab
    constexpr float kMostClimb = 0.02f;  // m a sample onto the slab or its verge may rise
    constexpr float kFrom = 4.5f;        // m outside the edge the walk starts
    struct Slab {
        std::string name;
        Vec3 centre, size;
        float yaw;
    };
    std::vector<Slab> slabs;
    for (const content::DepotPlace& d : map.depots())
        if (d.regiao == region) slabs.push_back({"yard " + std::to_string(d.id), d.patio, d.patioTamanho, d.rumo});
    for (const content::StationPlace& s : map.stations())
        if (s.regiao == region) slabs.push_back({"forecourt " + std::to_string(s.numero), s.centro, s.tamanho, s.rumo});
    for (const Slab& slab : slabs) {
        const float yaw = glm::radians(slab.yaw);
        const Vec3 fwd{std::sin(yaw), 0.f, std::cos(yaw)}, right{fwd.z, 0.f, -fwd.x};
        const struct {
            Vec3 out, along;
            float half, length;
        } sides[] = {{right, fwd, slab.size.x * 0.5f, slab.size.z}, {-right, fwd, slab.size.x * 0.5f, slab.size.z},
                     {fwd, right, slab.size.z * 0.5f, slab.size.x}, {-fwd, right, slab.size.z * 0.5f, slab.size.x}};
        for (const auto& side : sides)
            // Past the corners too, where two sides' verges meet.
            for (float a = -side.length * 0.5f - kFrom; a <= side.length * 0.5f + kFrom; a += 2.f) {
                auto cast = [&](float r) {
                    const Vec3 p = slab.centre + side.out * r + side.along * a;
                    return physics.raycast(p + Vec3(0.f, 5.f, 0.f), {0.f, -1.f, 0.f}, 10.f, ground);
                };
                SCOPED_TRACE(slab.name + ", " + std::to_string(static_cast<int>(a)) + " m along a side");
                const bool beside = std::abs(a) < side.length * 0.5f - 0.5f;
                if (beside) {
                    const auto inside = cast(side.half - 0.05f), outside = cast(side.half + 0.05f);
                    ASSERT_TRUE(inside && outside);
                    EXPECT_GE(outside->point.y, inside->point.y - 0.03f) << "the ground at the edge lies below the slab";
                }
                // Samples fall between whole centimetres, never on the slab's very edge.
                const auto start = cast(side.half + kFrom + kStep * 0.5f);
                ASSERT_TRUE(start);
                float before = start->point.y;
                std::string under = start->gameObject().name();
                for (float r = side.half + kFrom - kStep * 0.5f; r >= side.half - 0.3f; r -= kStep) {
                    const auto hit = cast(r);
                    ASSERT_TRUE(hit) << "no ground " << r << " m out";
                    const std::string& what = hit->gameObject().name();
                    if (what == "Patio" || what == "Talude") {
                        ASSERT_LE(hit->point.y - before, kMostClimb) << "a step up from the " << under << " onto the "
                                                                     << what << " " << r << " m from the middle";
                    }
                    before = hit->point.y;
                    under = what;
                }
            }
    }
    EXPECT_GE(slabs.size(), 2u);
}

// The land, the roads, their paint and junctions lie flat: what they would add to the sun's
// shadow map is triangles, not shadows. Scenery that stands up casts.
TEST(RegionLook, OnlyWhatStandsOnTheGroundCastsShadows) {
    BuiltRegion built(0);
    const content::RegionData& data = built.data;
    engine::World& world = built.world;
    const struct {
        const char* group;
        bool casts;
    } groups[] = {{"Terreno", false}, {"Estradas", false}, {"Cenario", true}};
    for (const auto& g : groups) {
        engine::GameObject* root = world.find(data.nome + "/" + g.group);
        ASSERT_NE(root, nullptr) << g.group;
        const auto drawn = root->getComponentsInChildren<engine::MeshRenderer>();
        ASSERT_FALSE(drawn.empty()) << g.group;
        for (const engine::MeshRenderer* r : drawn) EXPECT_EQ(r->castShadows(), g.casts) << r->gameObject().name();
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionBuild, ::testing::Range(0, 5));

}  // namespace
