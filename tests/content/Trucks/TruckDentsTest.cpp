// Every drivable truck of the catalogue dents where it meets a wall and comes back whole
// on a repair; its dentable panels keep the size they are drawn at.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/Trucks/TruckCatalogue.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/Trucks/Tuning/MeshesDeformation.h"
#include "tests/support/TempDataFolder.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

// Instantiates one truck of the catalogue twice, as the drivable truck and as its showroom model,
// and steps the world by hand at 50 frames a second. SetUp finds the deformation component through
// which both tests work, and lets the springs settle before they start. Panels and their starting
// vertices are paired by index, which is what dentOf measures by. One test holds the untouched
// panels against their showroom twins; the other drives the truck into a wall, measures, repairs
// and measures again.
constexpr float kFrame = 1.f / 50.f;

class TruckDents : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string error;
        catalogue = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error);
        ASSERT_TRUE(catalogue) << error;
        GameObject& ground = world.createObject("Chao");
        ground.addComponent<engine::BoxCollider>().setSize({200.f, 1.f, 200.f});
        // The box is 1 thick and centred at -0.5, which puts its top face at y = 0, where the
        // truck is instantiated.
        ground.transform().setLocalPosition({0, -0.5f, 0.f});
        const game::TruckDatabase& db = *catalogue->trucks()[static_cast<std::size_t>(GetParam())];
        truck = &world.instantiate(*db.truckComplete);
        // Fifty units to the side, the showroom copy stays clear of the drivable truck and of the
        // wall, which spans x from -5 to 5.
        garage = &world.instantiate(*db.truckGarage, {50.f, 0.f, 0.f}, engine::kIdentity);
        deformation = truck->getComponent<game::MeshesDeformation>();
        ASSERT_NE(deformation, nullptr);
        run(2.f);  // settle on the springs
    }
    void run(float seconds) {
        // The time is summed in floats, so rounding may add a step; the tests leave enough margin
        // not to depend on an exact count.
        for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame);
    }
    // How far the vertices of panel i stand from where they started, at most.
    float dentOf(std::size_t i) const {
        const auto& now = deformation->meshFilters[i]->mesh()->vertices();
        const auto& start = deformation->originalVertices[i];
        // An untouched panel gives exactly 0, since each distance is between equal vectors. The
        // wall test relies on that when it compares with 0 and not with a tolerance.
        float most = 0.f;
        for (std::size_t j = 0; j < now.size(); ++j) most = std::max(most, glm::distance(now[j], start[j]));
        return most;
    }
    std::string nameOf(std::size_t i) const { return deformation->meshFilters[i]->gameObject().path(); }

    // Members are destroyed from the bottom up, so the world and its trucks go before the
    // catalogue whose templates they came from.
    boleia::testing::TempDataFolder folder;
    std::unique_ptr<TruckCatalogue> catalogue;
    engine::World world;
    GameObject* truck = nullptr;
    GameObject* garage = nullptr;
    game::MeshesDeformation* deformation = nullptr;
};

TEST_P(TruckDents, PanelsAreFineEnoughToDentAndKeepTheirDrawnSize) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < deformation->meshFilters.size(); ++i) {
        const engine::MeshRenderer& panel = *deformation->meshFilters[i];
        names.push_back(panel.gameObject().name());
        EXPECT_GT(panel.mesh()->vertices().size(), 100u) << nameOf(i);
        // The showroom model draws the same panel from the shared unit shape.
        const std::string path = panel.gameObject().path();
        // The root's name is cut off because the search starts below the garage's own root:
        // "Root/Cab/Roof" is looked up as "Cab/Roof".
        engine::Transform* twin = garage->transform().find(path.substr(path.find('/') + 1));
        ASSERT_NE(twin, nullptr) << path;
        // Mesh size times scale is the same however the two share it: a mesh 2 wide at scale 1
        // equals one 1 wide at scale 2.
        auto drawnSize = [](const engine::MeshRenderer& r) { return r.mesh()->bounds().size() * r.transform().lossyScale(); };
        const engine::MeshRenderer& shown = *twin->gameObject().getComponent<engine::MeshRenderer>();
        const Vec3 drawn = drawnSize(shown);
        EXPECT_NEAR(glm::distance(drawnSize(panel), drawn), 0.f, 1e-3f) << path;
        // Undented, it draws as that very shape, placed at that very size.
        EXPECT_EQ(panel.mesh()->standIn(), shown.mesh()) << path;
        // With w = 0 the placement's translation drops out and just its effect on the size
        // remains.
        const Vec3 placed = Vec3(panel.mesh()->standInPlacement() * engine::Vec4(shown.mesh()->bounds().size(), 0.f));
        EXPECT_NEAR(glm::distance(placed * panel.transform().lossyScale(), drawn), 0.f, 1e-3f) << path;
    }
    for (const char* expected : {"Lataria", "Teto", "Corpo"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    // The three names above and at least one panel more.
    EXPECT_GE(names.size(), 4u) << "and the body behind the cab";
}

TEST_P(TruckDents, AWallDentsTheNoseAndARepairMakesItWhole) {
    GameObject& wall = world.createObject("Muro");
    wall.addComponent<engine::BoxCollider>().setSize({10.f, 4.f, 1.f});
    const float nose = truck->transform().position().z + 2.6f;
    // The wall is 1 thick, so its near face is 2.5 beyond the nose. At 40 km/h, 11.1 m/s, the
    // truck covers that in about a quarter of a second, well inside the one second run below.
    wall.transform().setPosition({0.f, 2.f, nose + 3.f});
    auto* body = truck->getComponent<engine::Rigidbody>();
    body->setVelocity({0.f, 0.f, 40.f / 3.6f});
    run(1.f);

    float bumper = 0.f, rear = 0.f;
    for (std::size_t i = 0; i < deformation->meshFilters.size(); ++i) {
        const std::string& name = deformation->meshFilters[i]->gameObject().name();
        if (name == "Corpo") bumper = dentOf(i);
        // The rear starts at 0, so a truck with neither of these panels passes the check on the
        // rear as well.
        if (name == "Portas" || name == "Tampa") rear = std::max(rear, dentOf(i));
    }
    EXPECT_GT(bumper, 0.05f) << "the bumper meets the wall first";
    EXPECT_EQ(rear, 0.f) << "the back of the truck is far from the wall";
    // A dented panel draws its own cells; one never touched still draws as its shape.
    for (std::size_t i = 0; i < deformation->meshFilters.size(); ++i) {
        const bool dented = dentOf(i) > 0.f;
        EXPECT_EQ(deformation->meshFilters[i]->mesh()->standIn() == nullptr, dented) << nameOf(i);
    }

    deformation->Reparar();
    // The repair is spread over frames, so the world has to run before its result can be read. The
    // 2 mm allowed below lets it end just short of the starting vertices.
    run(5.f);
    EXPECT_FALSE(deformation->isRepairing);
    for (std::size_t i = 0; i < deformation->meshFilters.size(); ++i) EXPECT_LE(dentOf(i), 0.002f) << nameOf(i);
}

// The end of the range is excluded: the parameter runs from 0 to 5 and indexes the catalogue's
// trucks.
INSTANTIATE_TEST_SUITE_P(EveryTruck, TruckDents, ::testing::Range(0, 6));

}  // namespace
}  // namespace content
