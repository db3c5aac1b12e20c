// A traffic car crossing towards a trailer standing on its legs stops at its side; one
// crossing clear ahead of it drives on.
#include <gtest/gtest.h>

#include "content/AI/CarTemplates.h"
#include "engine/math/Rotation.h"
#include "game/AI/AIVehicle.h"
#include "tests/content/Fretes/TrailerScene.h"

namespace content {
namespace {

constexpr float kLegsBehindKingpin = 3.2f;  // m
constexpr float kHalfWidth = 1.25f;         // m, of the trailer's body

struct Crossing {
    const char* name;
    float ahead;      // m ahead of the legs, along the trailer
    bool stopsShort;  // of the trailer's side
};

class TrailerSeenByTraffic : public ::testing::TestWithParam<Crossing> {};

TEST_P(TrailerSeenByTraffic, ACarStopsAtItsSideOrDrivesOnClearOfIt) {
    TrailerScene scene;
    const engine::Transform& trailer = scene.trailerBody->transform();
    const engine::Vec3 legs = trailer.position() - trailer.forward() * kLegsBehindKingpin;
    const engine::Vec3 start = legs + trailer.forward() * GetParam().ahead + trailer.right() * 20.f;
    engine::GameObject& car = scene.world.instantiate(carTemplates().front().templ, {start.x, 0.f, start.z},
                                                      engine::lookRotation(-trailer.right()));
    car.getComponent<game::AIVehicle>()->maxVelocity = 30;
    scene.run(8.f);

    // How far the car's middle is off the trailer's middle line, on the side it came from.
    const float off = glm::dot(car.transform().position() - legs, trailer.right());
    if (GetParam().stopsShort)
        EXPECT_GT(off, kHalfWidth + 1.f);
    else
        EXPECT_LT(off, -10.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrailerSeenByTraffic,
                         ::testing::Values(Crossing{"AtTheLegs", 0.f, true}, Crossing{"AheadOfIt", 12.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
