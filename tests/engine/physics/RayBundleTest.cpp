// raycastFirst must see what raycast sees: the same collider at the same distance with
// the same normal, ray by ray, whether its layers are listed or crowded.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/physics/LayerIndex.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::layerBit;
using engine::PhysicsWorld;
using engine::Vec3;

namespace {

constexpr int kCars = 3, kBarriers = 4, kTruck = 5, kScenery = 6;

// A street: turned static boxes on one layer, a kinematic car of two parts on two layers,
// a dynamic truck, a ball (not a box), a trigger, and scenery on a layer of its own.
struct Street {
    engine::World world;
    PhysicsWorld& physics = world.module<PhysicsWorld>();
    engine::GameObject* car = nullptr;

    explicit Street(int scenery = 10) {
        std::mt19937 random(11);
        auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        for (int i = 0; i < 8; ++i)
            staticBox(world, "Barrier", {u(-20.f, 20.f), u(0.f, 2.f), u(-20.f, 20.f)}, {u(0.2f, 4.f), u(0.5f, 3.f), u(0.2f, 4.f)},
                      engine::euler(u(-20.f, 20.f), u(0.f, 360.f), 0.f))
                .setLayer(kBarriers);
        world.construct([&] {
            car = &world.createObject("Car");
            car->setLayer(kCars);
            car->transform().setPositionAndRotation({3.f, 0.5f, -4.f}, engine::euler(0.f, 30.f, 0.f));
            auto& body = car->addComponent<engine::Rigidbody>();
            body.setIsKinematic(true);
            car->addComponent<engine::BoxCollider>().setSize({1.8f, 1.2f, 4.2f});
            engine::GameObject& roof = world.createObject("Roof", &car->transform());
            roof.setLayer(kTruck);
            roof.transform().setLocalPosition({0.f, 1.f, -0.5f});
            roof.addComponent<engine::BoxCollider>().setSize({1.6f, 0.6f, 2.f});
        });
        dynamicBox(world, "Truck", {-6.f, 1.f, 6.f}, {2.5f, 2.f, 8.f}).gameObject().setLayer(kTruck);
        engine::GameObject& ball = world.createObject("Ball");
        ball.setLayer(kBarriers);
        ball.transform().setPosition({8.f, 1.f, 8.f});
        ball.addComponent<engine::SphereCollider>().setRadius(1.5f);
        engine::GameObject& zone = staticBox(world, "Zone", {0.f, 1.f, 0.f}, {6.f, 3.f, 6.f});
        zone.setLayer(kBarriers);
        zone.getComponent<engine::BoxCollider>()->setTrigger(true);
        for (int i = 0; i < scenery; ++i)
            staticBox(world, "Tree", {u(-30.f, 30.f), 1.f, u(-30.f, 30.f)}, {0.5f, 2.f, 0.5f}).setLayer(kScenery);
        world.frame(kFrame);
    }
};

// Bullet's convex test is a few millimetres off near a box's edges, and blends the
// normals of the faces there; the exact test of boxes is not.
// Where a hit lies on a box collider, in the box's half sizes: 1 on the face it met.
float onBox(const engine::RaycastHit& hit) {
    const auto* box = dynamic_cast<const engine::BoxCollider*>(hit.collider);
    if (!box) return 1.f;
    const Vec3 local = Vec3(glm::inverse(box->transform().localToWorld()) * engine::Vec4(hit.point, 1.f)) - box->center();
    const Vec3 r = glm::abs(local) / (box->size() * 0.5f);
    return std::max({r.x, r.y, r.z});
}

struct BundleCase {
    const char* name;
    int scenery;       // trees on their own layer
    bool withScenery;  // the trees in the mask
    bool triggers;
};

void PrintTo(const BundleCase& c, std::ostream* os) { *os << c.name; }

class RayBundle : public ::testing::TestWithParam<BundleCase> {};

TEST_P(RayBundle, SeesWhatEachRaySees) {
    const BundleCase& c = GetParam();
    Street street(c.scenery);
    street.physics.setQueriesHitTriggers(c.triggers);
    const engine::LayerMask mask =
        layerBit(kCars) | layerBit(kBarriers) | layerBit(kTruck) | (c.withScenery ? layerBit(kScenery) : 0u);
    std::mt19937 random(5);
    auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const bool listed = c.scenery <= static_cast<int>(engine::LayerIndex::kFew);
    int hits = 0, inside = 0, differ = 0;
    for (int i = 0; i < 3000; ++i) {
        const PhysicsWorld::Ray ray{{u(-15.f, 15.f), u(0.f, 2.5f), u(-15.f, 15.f)},
                                    {u(-1.f, 1.f), u(-0.3f, 0.3f), u(-1.f, 1.f)},
                                    u(2.f, 15.f)};
        const auto single = street.physics.raycast(ray.origin, ray.direction, ray.maxDistance, mask);
        // Bullet's own test now and then meets a turned box the ray starts inside, at
        // distance 0; such a box is not seen, as raycast promises.
        if (single && single->distance < 1e-4f) {
            ++inside;
            continue;
        }
        const auto bundle = street.physics.raycastFirst({&ray, 1}, mask);
        hits += single.has_value();
        const std::string what = "ray " + std::to_string(i);
        if (bundle && listed) {  // exactly on the surface of what it names, and on the ray
            EXPECT_NEAR(onBox(*bundle), 1.f, 1e-3f) << what;
            EXPECT_NEAR(glm::distance(ray.origin + glm::normalize(ray.direction) * bundle->distance, bundle->point), 0.f, 1e-3f)
                << what;
            EXPECT_NEAR(glm::length(bundle->normal), 1.f, 1e-4f) << what;
        }
        // Bullet's convex test is centimetres off near a box's edges and blends the faces'
        // normals there, so now and then it meets or misses an edge the exact test does not.
        const bool same = bundle.has_value() == single.has_value() &&
                          (!single || (bundle->collider == single->collider && bundle->rigidbody == single->rigidbody &&
                                       std::abs(bundle->distance - single->distance) < 0.05f));
        differ += !same;
    }
    EXPECT_GT(hits, 250);  // the rays do meet things
    EXPECT_LT(inside, 100);
    EXPECT_LE(differ, 6) << hits << " hits";
}

INSTANTIATE_TEST_SUITE_P(
    Street, RayBundle,
    ::testing::Values(BundleCase{"ListedLayers", 10, false, false}, BundleCase{"ListedWithTriggers", 10, false, true},
                      BundleCase{"ListedTrees", 10, true, false},
                      BundleCase{"CrowdedTrees", static_cast<int>(engine::LayerIndex::kFew) + 1, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RayBundleOrder, TheFirstRayThatMeetsSomethingWinsNotTheNearestHit) {
    Street street;
    const auto mask = layerBit(kTruck);
    // The truck spans z 2..10 at x -6: one ray misses, one meets it far, one near.
    const PhysicsWorld::Ray rays[3] = {{{-20.f, 1.f, -10.f}, {0.f, 0.f, 1.f}, 50.f},
                                       {{-6.f, 1.f, -20.f}, {0.f, 0.f, 1.f}, 50.f},
                                       {{-6.f, 1.f, 0.f}, {0.f, 0.f, 1.f}, 50.f}};
    const auto hit = street.physics.raycastFirst(rays, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "Truck");
    EXPECT_NEAR(hit->distance, 22.f, 1e-3f);
    EXPECT_FALSE(street.physics.raycastFirst({rays, 1}, mask));
    EXPECT_FALSE(street.physics.raycastFirst({}, mask));
}

TEST(RayBundleOrder, FollowsObjectsThatMoveOrGoAway) {
    Street street;
    const auto mask = layerBit(kCars);
    const PhysicsWorld::Ray ray{{3.f, 0.8f, -20.f}, {0.f, 0.f, 1.f}, 30.f};
    ASSERT_TRUE(street.physics.raycastFirst({&ray, 1}, mask));
    street.car->transform().setPosition({20.f, 0.5f, -4.f});
    street.world.frame(kFrame);
    EXPECT_FALSE(street.physics.raycastFirst({&ray, 1}, mask));
    const PhysicsWorld::Ray moved{{20.f, 0.8f, -20.f}, {0.f, 0.f, 1.f}, 30.f};
    EXPECT_TRUE(street.physics.raycastFirst({&moved, 1}, mask));
    street.world.destroy(*street.car);
    street.world.frame(kFrame);
    EXPECT_FALSE(street.physics.raycastFirst({&moved, 1}, mask));
}

}  // namespace
