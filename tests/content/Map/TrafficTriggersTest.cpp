// The traffic's trigger volumes on a built region answer whom they are for: a zone wakes
// for the player's truck, and a waypoint hands an arriving car its next waypoint. Each
// kind lies on a layer that meets only its visitor.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/AI/CarTemplates.h"
#include "content/Data/Layers.h"
#include "content/Map/RegionBuilder.h"
#include "content/Map/RoadNetwork.h"
#include "content/Scenes/GameContent.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/AI/AIOtimization.h"
#include "game/AI/AIVehicle.h"
#include "game/AI/AIWaypoint.h"
#include "tests/support/TempDataFolder.h"

namespace {

// Takes the zone and the waypoint in turn, because the waypoint belongs to a group the zone keeps
// asleep: the truck first wakes the group, then a car is put down on one of its waypoints.
TEST(TrafficTriggers, AZoneWakesForTheTruckAndItsWaypointsHandCarsOn) {
    boleia::testing::TempDataFolder folder;
    std::string error;
    const auto content = content::GameContent::load(error);
    ASSERT_TRUE(content) << error;
    const content::RoadNetwork& map = content::mapNetwork();
    // The same index picks the region's data and tells buildRegion what to build, so the two must
    // agree.
    constexpr int kVerde = 3;
    const content::RegionData& data = map.regions()[kVerde];
    engine::World world;
    world.scenes().registerScene(data.nome, data.indice, [&](engine::World& w) { content::buildRegion(w, map, kVerde, content->cidades); });
    world.scenes().loadScene(data.indice);
    world.frame(1.f / 60.f);

    std::vector<game::AIOtimization*> zones = world.findObjectsOfType<game::AIOtimization>();
    ASSERT_FALSE(zones.empty());
    game::AIOtimization& zone = *zones.front();
    engine::GameObject& group = *zone.objects.front();
    ASSERT_FALSE(group.activeSelf());
    game::AIWaypoint* waypoint = nullptr;
    // The group is still inactive here, so the search has to take in inactive objects. The first
    // waypoint that does not destroy vehicles is kept, as the car must live on to be given another
    // target.
    for (game::AIWaypoint* w : group.getComponentsInChildren<game::AIWaypoint>(true))
        if (!w->destroyVehicles && !waypoint) waypoint = w;
    ASSERT_NE(waypoint, nullptr);

    engine::GameObject* truck = nullptr;
    world.construct([&] {
        truck = &world.createObject("Caminhao");
        truck->setTag("Player");
        // The start is 2100 m over the zone's own position, and the body is kinematic so that it
        // stays there instead of falling before the test moves it.
        truck->transform().setPosition(zone.transform().position() + engine::Vec3(0.f, 2000.f + 100.f, 0.f));
        truck->addComponent<engine::Rigidbody>().setIsKinematic(true);
        engine::GameObject& chassis = world.createObject("Chassi", &truck->transform());
        chassis.setLayer(content::layer::kTruck);
        chassis.addComponent<engine::BoxCollider>().setSize({2.5f, 3.f, 8.f});
    });
    for (int i = 0; i < 3; ++i) world.frame(1.f / 60.f);
    EXPECT_FALSE(group.activeSelf());  // above the zone's top
    truck->transform().setPosition(zone.transform().position());
    for (int i = 0; i < 3; ++i) world.frame(1.f / 60.f);
    ASSERT_TRUE(group.activeSelf());

    // A car standing still, steering for the waypoint, put down on it.
    const engine::Vec3 at = waypoint->transform().position();
    // The car starts 30 m off along z and is held by a maxVelocity of 0, so it does not drive to
    // the waypoint by itself. LookAt being unchanged after three frames shows that the later
    // change comes from the move onto the waypoint.
    engine::GameObject& car = world.instantiate(content::carTemplates().front().templ, at + engine::Vec3(0.f, 0.f, 30.f),
                                                engine::kIdentity);
    auto* vehicle = car.getComponent<game::AIVehicle>();
    vehicle->maxVelocity = 0;
    vehicle->LookAt = &waypoint->gameObject();
    for (int i = 0; i < 3; ++i) world.frame(1.f / 60.f);
    ASSERT_EQ(vehicle->LookAt.get(), &waypoint->gameObject());
    car.transform().setPosition(at);
    for (int i = 0; i < 3; ++i) world.frame(1.f / 60.f);
    EXPECT_NE(vehicle->LookAt.get(), &waypoint->gameObject());
}

}  // namespace
