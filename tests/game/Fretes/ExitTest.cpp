/*
 * Moves a truck through region exits in a small world and checks which region scene is loaded,
 * what is saved and whether the shared map root moves; the last test drops the truck below the
 * world. Crossing registers the scenes and then loads the main one, whose manager loads the
 * starting region and provides the truck. The tests set the truck's position a frame at a time, so
 * the exits react through their trigger volumes. The temporary data folder is made before the
 * scene and outlives it, which lets a second scene start from what the first one saved.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Fretes/Exit.h"
#include "game/Fretes/ForaDoMapa.h"
#include "game/GPS/GPSOffset.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LastPos.h"
#include "game/Trucks/CaminhaoMove.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::Vec3;
using game::ScenesMap;

// At 20 m/s this is a third of a metre a frame, far less than the 4 metres an exit measures along
// the road, so the truck cannot jump over one.
constexpr float kFrame = 1.f / 60.f;

struct ExitPlace {
    ScenesMap next;
    float x;  // m, middle of its volume on the road along X
};

// Counts how often its object is switched off.
struct OffCounter : engine::Component {
    int offs = 0;
    void onDisable() override { ++offs; }
};

// The driving scene's manager with a truck (a kinematic box tagged "Player") starting at
// the origin of region 6, and the five regions as scenes holding only their exits.
struct Crossing {
    // Keyed by region number. A region without an entry gets an empty list when it is looked up,
    // and so has no exits.
    std::map<int, std::vector<ExitPlace>> exits;
    // Read when a region is loaded, not when it is registered, so a test can still set it after
    // construction, before the crossing. A region left unset reads 0 and so shares its place with
    // the others.
    std::map<int, float> offsetX;  // where each region puts the shared map root (z), m
    engine::World world;
    engine::ObjectTemplate truckTemplate{"Caminhao", [](engine::World& w) -> engine::GameObject& {
                                             engine::GameObject& root = w.createObject("Caminhao");
                                             root.setTag("Player");
                                             // Kinematic, so gravity and contacts do not push the
                                             // truck off the positions the tests give it.
                                             root.addComponent<engine::Rigidbody>().setIsKinematic(true);
                                             root.addComponent<game::CaminhaoMove>();
                                             engine::GameObject& shell = w.createObject("Casco", &root.transform());
                                             shell.addComponent<engine::BoxCollider>().setSize({2.f, 2.f, 6.f});
                                             return root;
                                         }};
    game::TruckDatabase truck;
    engine::GameObject* fade = nullptr;

    explicit Crossing(std::map<int, std::vector<ExitPlace>> regionExits) : exits(std::move(regionExits)) {
        truck.truckComplete = &truckTemplate;
        // The builders run later, when a region is loaded, and capture this, so a Crossing has to
        // stay where it was constructed.
        for (int region = 3; region <= 7; ++region)
            world.scenes().registerScene("Regiao" + std::to_string(region), region, [this, region](engine::World& w) {
                auto& guard = w.createObject("Regiao" + std::to_string(region)).addComponent<game::ForaDoMapa>();
                // Points and headings pair up by index: the second point goes with 45 degrees.
                guard.pontos = {{10.f, 2.f, 0.f}, {100.f, 3.f, 50.f}};
                guard.rumos = {90.f, 45.f};
                engine::GameObject& marker = w.createObject("GPSOffset");
                marker.transform().setPosition({0.f, 0.f, offsetX[region]});
                marker.addComponent<game::GPSOffset>();
                for (const ExitPlace& place : exits[region]) {
                    engine::GameObject& gate = w.createObject("Saida" + std::to_string(static_cast<int>(place.next)));
                    gate.transform().setPosition({place.x, 1.f, 0.f});
                    auto& box = gate.addComponent<engine::BoxCollider>();
                    // Along X the volume reaches 2 metres to either side of its middle, so an exit
                    // at 50 covers 48 to 52. Its 40 metres lie across the road.
                    box.setSize({4.f, 10.f, 40.f});
                    box.setTrigger(true);
                    auto& exit = gate.addComponent<game::Exit>();
                    exit.nextScene = place.next;
                    // The enum's value is the region number, not the digit in its name: Verde_4 is
                    // region 6 and Azul_5 is region 7.
                    exit.currentScene = static_cast<ScenesMap>(region);
                }
            });
        // Registered and loaded after the regions, because the manager in this scene needs the
        // starting region to be available.
        world.scenes().registerScene("Principal", 2, [this](engine::World& w) { build(w); });
        world.scenes().loadScene("Principal");
        frames(3);
    }

    void build(engine::World& w) {
        auto& manager = w.createObject("GameManager").addComponent<game::GameManager>();
        engine::GameObject& start = w.createObject("Inicio");
        // A heading of 90 points the truck's 6 metre length along X, the way it is driven.
        start.transform().setPositionAndRotation({0.f, 1.f, 0.f}, engine::euler(0.f, 90.f, 0.f));
        start.addComponent<game::LastPos>().currentSceneMap = ScenesMap::Verde_4;
        manager.lastPos = {&start};
        engine::GameObject& offset = w.createObject("MapOffset");
        offset.setTag("MapOffset");
        // Shows whether the map root was switched off during a crossing, which its final state
        // alone would not tell.
        offset.addComponent<OffCounter>();
        manager.mapOffset = &offset;
        manager.Caminhoes = {&truck};
        fade = &w.createObject("FadeOut");
        fade->setActive(false);
        manager.fadeOutScreen = fade;
        engine::GameObject& notice = w.createObject("AvisoSalvar");
        notice.setActive(false);
        manager.avisoSalvar = &notice;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    game::GameManager& manager() const { return *game::GameManager::instance; }
    engine::Transform& body() const { return manager().currentCaminhaoMove->transform(); }
    // Drives the truck along X at 20 m/s to `x`, then lets a few frames pass.
    void driveTo(float x) {
        // Works forwards only: with a target behind the truck the loop is skipped. The last step
        // is cut short so that the truck stops exactly on x.
        while (body().position().x < x) {
            body().setPosition({std::min(body().position().x + 20.f * kFrame, x), 1.f, 0.f});
            frames(1);
        }
        frames(3);
    }
    // In load order, so the main scene comes first and the current region after it.
    std::vector<std::string> scenes() {
        std::vector<std::string> names;
        for (auto* s : world.scenes().loadedScenes()) names.push_back(s->name());
        return names;
    }
};

TEST(Exit, CrossingLoadsTheRegionAheadUnloadsThisOneAndTheNextStartLoadsTheNewOne) {
    // Declared outside the inner block, so the save survives the first scene and is there for the
    // second.
    boleia::testing::TempDataFolder folder;
    {
        Crossing scene({{6, {{ScenesMap::Azul_5, 50.f}}}, {7, {{ScenesMap::Verde_4, -50.f}}}});
        ASSERT_EQ(scene.scenes(), (std::vector<std::string>{"Principal", "Regiao6"}));
        // The truck's nose reaches 43, still 5 metres short of the volume that begins at 48.
        scene.driveTo(40.f);
        EXPECT_EQ(scene.scenes(), (std::vector<std::string>{"Principal", "Regiao6"}));
        // The nose meets the volume at about x = 45. The remaining 15 metres take 0.75 seconds,
        // enough for the regions to change while the fade is still showing.
        scene.driveTo(60.f);
        EXPECT_EQ(scene.scenes(), (std::vector<std::string>{"Principal", "Regiao7"}));
        EXPECT_EQ(scene.manager().partsData.lastSceneMap, 7);
        EXPECT_TRUE(scene.fade->activeSelf());
        scene.frames(static_cast<int>(2.1f / kFrame));
        EXPECT_FALSE(scene.fade->activeSelf());
        // Driving on away from the way back changes nothing more.
        scene.driveTo(200.f);
        EXPECT_EQ(scene.scenes(), (std::vector<std::string>{"Principal", "Regiao7"}));
        scene.manager().Save();
    }
    // The start place still names region 6, so region 7 can come only from the save.
    Crossing restart({});
    EXPECT_EQ(restart.scenes(), (std::vector<std::string>{"Principal", "Regiao7"}));
}

TEST(Exit, ASecondExitEnteredWhileAChangeRunsIsIgnored) {
    boleia::testing::TempDataFolder folder;
    // Two exits overlap: the truck meets both in the same physics step.
    Crossing scene({{6, {{ScenesMap::Azul_5, 50.f}, {ScenesMap::Amarela_3, 50.f}}}});
    scene.driveTo(60.f);
    EXPECT_EQ(scene.scenes(), (std::vector<std::string>{"Principal", "Regiao7"}));
    EXPECT_EQ(scene.manager().partsData.lastSceneMap, 7);
    // The state is shared by the exits, not held by one of them; if it stayed set after a change,
    // later crossings would be ignored too.
    EXPECT_FALSE(game::Exit::changing());
}

TEST(Exit, OnlyThePlayersTruckCrosses) {
    boleia::testing::TempDataFolder folder;
    Crossing scene({{6, {{ScenesMap::Azul_5, 50.f}}}});
    scene.world.construct([&] {
        engine::GameObject& car = scene.world.createObject("Carro");
        car.transform().setPosition({40.f, 1.f, 0.f});
        car.addComponent<engine::Rigidbody>().setIsKinematic(true);
        car.addComponent<engine::BoxCollider>().setSize(Vec3(2.f));
    });
    engine::GameObject* car = scene.world.find("Carro");
    ASSERT_NE(car, nullptr);
    for (int i = 0; i < 60; ++i) {
        // Goes from 40 to 69.5 in half-metre steps, right through the volume. The car has a body
        // and a collider like the truck, but not the "Player" tag.
        car->transform().setPosition({40.f + i * 0.5f, 1.f, 0.f});
        scene.frames(1);
    }
    EXPECT_EQ(scene.scenes(), (std::vector<std::string>{"Principal", "Regiao6"}));
}

TEST(Exit, AHaulingTractorCrossesWithTheMapRootLeftOnWhereRegionsShareItsPlace) {
    boleia::testing::TempDataFolder folder;
    Crossing scene({{6, {{ScenesMap::Azul_5, 50.f}}}, {7, {{ScenesMap::Verde_4, -50.f}}}});
    scene.truck.truckType = game::TruckType::Carretas;
    // An index of 0 is a trailer, while -1 means none, so the truck counts as hauling.
    scene.manager().currentCaminhaoMove->varCarreta = 0;
    engine::GameObject* root = scene.world.find("MapOffset");
    // A baseline, since the root may already have been switched off while the scene was starting.
    const int before = root->getComponent<OffCounter>()->offs;
    scene.driveTo(60.f);
    ASSERT_EQ(scene.scenes(), (std::vector<std::string>{"Principal", "Regiao7"}));
    // Both regions put the root at z = 0, so there is nothing to move and it is not switched off
    // even once.
    EXPECT_EQ(root->getComponent<OffCounter>()->offs, before);
    EXPECT_EQ(root->transform().position(), Vec3(0.f));
}

TEST(Exit, ARegionElsewhereStillMovesTheMapRootWithTheHauledPairTakenOff) {
    boleia::testing::TempDataFolder folder;
    Crossing scene({{6, {{ScenesMap::Azul_5, 50.f}}}});
    // Region 7 is not loaded yet, so its marker will be built at this place.
    scene.offsetX[7] = 500.f;
    scene.truck.truckType = game::TruckType::Carretas;
    scene.manager().currentCaminhaoMove->varCarreta = 0;
    engine::GameObject* root = scene.world.find("MapOffset");
    const int before = root->getComponent<OffCounter>()->offs;
    scene.driveTo(60.f);
    // Exactly one switch-off for the move, not one for each step of the change.
    EXPECT_EQ(root->getComponent<OffCounter>()->offs, before + 1);
    EXPECT_EQ(root->transform().position(), Vec3(0.f, 0.f, 500.f));
}

TEST(ForaDoMapa, ATruckFallenBelowTheWorldIsPutBackAtRestOnTheNearestRoadPoint) {
    boleia::testing::TempDataFolder folder;
    Crossing scene({});
    auto* body = scene.manager().currentCaminhaoMove->gameObject().getComponent<engine::Rigidbody>();
    // Still above the limit: left alone.
    scene.body().setPosition({90.f, -49.f, 40.f});
    scene.frames(2);
    EXPECT_NEAR(scene.body().position().y, -49.f, 1e-3f);
    scene.body().setPosition({90.f, -51.f, 40.f});
    scene.frames(2);
    const Vec3 at = scene.body().position();
    // Seen from above, the second point is about 14 metres from (90, 40) and the first about 89,
    // so the second is chosen, along with its heading of 45.
    EXPECT_NEAR(at.x, 100.f, 1e-3f);
    EXPECT_NEAR(at.y, 4.f, 1e-3f);  // a metre above the point
    EXPECT_NEAR(at.z, 50.f, 1e-3f);
    EXPECT_NEAR(scene.body().eulerAngles().y, 45.f, 0.1f);
    EXPECT_LT(glm::length(body->velocity()), 1e-3f);
}

}  // namespace
