#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/HeightfieldCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

// Ground height under (x, z), or nothing.
std::optional<float> groundAt(engine::World& world, float x, float z) {
    const auto hit = world.module<engine::PhysicsWorld>().raycast({x, 50.f, z}, {0.f, -1.f, 0.f});
    if (!hit) return std::nullopt;
    return hit->point.y;
}

// 3 by 2 samples, 4 m apart, the field placed at (10, 0, 20): flat at 2 m but for the
// corner at column 1, row 0, raised to 6 m, and column 2 at 3 m.
engine::World& field(engine::World& world) {
    engine::GameObject& ground = world.createObject("Chao");
    ground.transform().setPosition({10.f, 0.f, 20.f});
    ground.addComponent<engine::HeightfieldCollider>().setHeights(3, 2, 4.f, {2.f, 6.f, 3.f, 2.f, 2.f, 3.f});
    return world;
}

TEST(HeightfieldCollider, MeetsTheGridTrianglesSplitFromTheLowCornerToTheHighOne) {
    engine::World world;
    field(world);
    struct Case {
        float x, z, y;
    } cases[] = {
        {10.01f, 20.01f, 2.f},  // sample (0, 0) sits at the object's origin
        {14.f, 20.001f, 6.f},   // the raised sample
        {13.f, 21.f, 4.f},      // cell (0, 0), the triangle with the raised corner (the other split: 5)
        {11.f, 23.f, 2.f},      // same cell, the other triangle: flat
        {16.f, 22.f, 4.5f},     // on cell (1, 0)'s diagonal, halfway from 6 m to 3 m (the other split: 2.5)
        {17.99f, 23.99f, 3.f},
    };
    for (const Case& c : cases) {
        const auto y = groundAt(world, c.x, c.z);
        ASSERT_TRUE(y) << c.x << ", " << c.z;
        EXPECT_NEAR(*y, c.y, 1e-2f) << c.x << ", " << c.z;
    }
    EXPECT_FALSE(groundAt(world, 9.f, 21.f));  // off the grid
    EXPECT_FALSE(groundAt(world, 13.f, 24.5f));
}

TEST(HeightfieldCollider, AGridOfTheWrongSizeIsNamedAndMeetsNothing) {
    engine::World world;
    std::string said;
    engine::Log::setSink([&](engine::LogLevel, std::string_view line) { said += line; });
    world.createObject("Chao").addComponent<engine::HeightfieldCollider>().setHeights(3, 2, 4.f, {1.f, 2.f});
    engine::Log::setSink(nullptr);
    EXPECT_NE(said.find("HeightfieldCollider on Chao: 2 heights for a grid of 3 by 2"), std::string::npos);
    EXPECT_FALSE(groundAt(world, 2.f, 2.f));
}

}  // namespace
