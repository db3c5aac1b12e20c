/*
 * Casts rays and spheres through scenes with known distances and checks which collider is
 * reported, how far away, and with what body. A cast reports the nearest collider that is on a
 * masked layer, within reach and not already touched at the start; triggers count once the physics
 * world is told to include them. Most tests share a row of three walls, and one builds a body from
 * two parts. No frame is run in any of them, so colliders must be open to queries as soon as they
 * are made.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::layerBit;
using engine::LayerMask;
using engine::Vec3;

namespace {

// Three walls across the Z axis, 0.5 m thick, at 5, 10 and 15 m, on layers 1, 2 and 3.
struct Walls {
    engine::World world;
    // Points to objects that the world holds, with index 0 for the wall on layer 1.
    engine::GameObject* wall[3] = {};
    engine::PhysicsWorld& physics = world.module<engine::PhysicsWorld>();

    Walls() {
        for (int i = 0; i < 3; ++i) {
            wall[i] = &staticBox(world, "Wall" + std::to_string(i + 1), {0.f, 0.f, 5.f * (i + 1)}, {4.f, 4.f, 0.5f});
            wall[i]->setLayer(i + 1);
        }
    }
};

struct RayCase {
    const char* name;
    // Layers that the cast may hit; a mask of 0 hits nothing.
    LayerMask mask;
    float maxDistance;
    int wall;  // 1 to 3, or 0 for no hit
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class Ray : public ::testing::TestWithParam<RayCase> {};

TEST_P(Ray, HitsTheNearestColliderOfTheMaskedLayersWithinReach) {
    Walls scene;
    // The direction has length 2 on purpose. Distances must still come out in metres, so the cast
    // may not scale them by it.
    const auto hit = scene.physics.raycast(Vec3(0.f), {0.f, 0.f, 2.f}, GetParam().maxDistance, GetParam().mask);
    if (GetParam().wall == 0) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    // The near face is half a thickness before the centre: for wall 2, 5 * 2 - 0.25 = 9.75.
    const float face = 5.f * GetParam().wall - 0.25f;
    EXPECT_EQ(&hit->gameObject(), scene.wall[GetParam().wall - 1]);
    EXPECT_NEAR(hit->distance, face, 1e-3f);
    EXPECT_NEAR(hit->point.z, face, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-4f);
    // The walls are static and have no body to report.
    EXPECT_EQ(hit->rigidbody, nullptr);
}

// In the case that is too short, 9 m goes past the first wall's face at 4.75 but stops before the
// second's at 9.75. The first wall is not in the mask, so nothing is hit.
INSTANTIATE_TEST_SUITE_P(
    Walls, Ray,
    ::testing::Values(RayCase{"AnyLayer", engine::kAllLayers, 100.f, 1},
                      RayCase{"SkipsAnUnmaskedNearerWall", layerBit(2) | layerBit(3), 100.f, 2},
                      RayCase{"OnlyTheFarthest", layerBit(3), 100.f, 3},
                      RayCase{"NoLayers", 0, 100.f, 0},
                      RayCase{"TooShort", layerBit(2) | layerBit(3), 9.f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Casts, IgnoreCollidersTheyStartInside) {
    Walls scene;
    const auto ray = scene.physics.raycast({0.f, 0.f, 5.f}, {0.f, 0.f, 1.f});
    ASSERT_TRUE(ray);
    EXPECT_EQ(&ray->gameObject(), scene.wall[1]);
    for (float z : {5.f, 4.6f}) {  // inside the first wall, and only partly in it
        // At z = 4.6 the sphere reaches from 4.2 to 5.0 and overlaps the wall, which starts at
        // 4.75. Touching at the start is enough for that wall to be passed over.
        const auto sphere = scene.physics.sphereCast({0.f, 0.f, z}, 0.4f, {0.f, 0.f, 1.f});
        ASSERT_TRUE(sphere);
        EXPECT_EQ(&sphere->gameObject(), scene.wall[1]);
    }
}

TEST(Casts, SeeTriggersOnlyWhenAsked) {
    Walls scene;
    // The zone spans 1.5 to 2.5 m, in front of the first wall, so it is the nearest hit whenever
    // triggers count.
    staticBox(scene.world, "Zone", {0.f, 0.f, 2.f}, Vec3(1.f)).getComponent<engine::BoxCollider>()->setTrigger(true);
    EXPECT_EQ(&scene.physics.raycast(Vec3(0.f), {0.f, 0.f, 1.f})->gameObject(), scene.wall[0]);
    scene.physics.setQueriesHitTriggers(true);
    EXPECT_EQ(scene.physics.raycast(Vec3(0.f), {0.f, 0.f, 1.f})->gameObject().name(), "Zone");
}

TEST(Casts, NameThePartOfABodyThatWasHit) {
    engine::World world;
    engine::Rigidbody* body = nullptr;
    world.construct([&] {
        engine::GameObject& root = world.createObject("Car");
        root.transform().setPosition({0.f, 0.f, 10.f});
        body = &root.addComponent<engine::Rigidbody>();
        body->setIsKinematic(true);
        for (int i = 0; i < 2; ++i) {
            // The bonnet sits at the height of the body and the roof 2 m above it, each on its own
            // layer, so height and mask can both pick out a part.
            engine::GameObject& part = world.createObject(i == 0 ? "Bonnet" : "Roof", &root.transform());
            part.setLayer(4 + i);
            part.transform().setLocalPosition({0.f, 2.f * i, 0.f});
            part.addComponent<engine::BoxCollider>();
        }
    });
    auto& physics = world.module<engine::PhysicsWorld>();
    const auto roof = physics.raycast({0.f, 2.f, 0.f}, {0.f, 0.f, 1.f}, 100.f, layerBit(5));
    ASSERT_TRUE(roof);
    EXPECT_EQ(roof->gameObject().name(), "Roof");
    EXPECT_EQ(roof->rigidbody, body);
    // The hit's transform is that of the whole body, while its game object is the part that was
    // struck.
    EXPECT_EQ(&roof->transform(), &body->transform());
    // At height 0 the ray meets just the bonnet, whose layer 4 is not in this mask.
    EXPECT_FALSE(physics.raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 100.f, layerBit(5)));
    EXPECT_EQ(physics.raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 100.f, layerBit(4))->gameObject().name(), "Bonnet");
}

TEST(Casts, ASphereCastStopsAtTheWall) {
    Walls scene;
    const auto hit = scene.physics.sphereCast({0.f, 1.f, 0.f}, 0.5f, {0.f, 0.f, 3.f}, 20.f, layerBit(2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->gameObject(), scene.wall[1]);
    EXPECT_NEAR(hit->distance, 9.75f - 0.5f, 0.01f);  // the sphere's centre stops a radius short
    EXPECT_NEAR(hit->point.z, 9.75f, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-3f);
    // A centre that travels 9 m brings the sphere's front to 9.5, still short of the face at 9.75.
    EXPECT_FALSE(scene.physics.sphereCast({0.f, 1.f, 0.f}, 0.5f, {0.f, 0.f, 1.f}, 9.f, layerBit(2)));
}

}  // namespace
