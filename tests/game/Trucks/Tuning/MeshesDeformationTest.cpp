// Dents on a small flat panel: which knocks dent, how far each vertex goes, the cap on
// the offset, the repair's rate and end, and dents kept to the one vehicle.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/Trucks/Tuning/MeshesDeformation.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kDt = 1.f / 60.f;

// A 2 m square panel lying in XZ, vertices every 0.1 m, with the deformation on it.
struct Panel {
    // Everything is set while the object is inactive: the mesh list, the optional collider and the
    // caller's tuning are in place before the component wakes. Activating first would let it start
    // with empty lists or default values. One frame then runs before a test touches the panel.
    explicit Panel(std::function<void(MeshesDeformation&)> tune = {}, bool withCollider = false) {
        object = &world.createObject("Painel");
        object->setActive(false);  // wakes once authored, as a template's objects do
        // Twenty cells a side give 21 x 21 vertices. Tests find one by row * 21 + column, where
        // column and row count 0.1 m steps in x and z from -1.
        renderer = &object->addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::makePlane(2.f, 2.f, 20)));
        source = renderer->sharedMesh();
        deformation = &object->addComponent<MeshesDeformation>();
        deformation->meshFilters = {renderer};
        if (withCollider) {
            collider = &object->addComponent<engine::MeshCollider>();
            deformation->colliders = {collider};
        }
        // Calling an empty std::function throws, so the default argument has to be tested first.
        if (tune) tune(*deformation);
        object->setActive(true);
        world.frame(kDt);
    }

    // A knock at `point` with the other body coming at `velocity`.
    void hit(const Vec3& point, const Vec3& velocity, bool contacts = true) {
        engine::Collision collision;
        collision.relativeVelocity = velocity;
        if (contacts) collision.contacts.push_back({point, {0.f, 1.f, 0.f}, 0.f});
        deformation->onCollisionEnter(collision);
    }
    const std::vector<Vec3>& vertices() const { return renderer->mesh()->vertices(); }
    // The resting shape recorded by the component. at() throws if nothing was recorded, where
    // plain indexing would read past the end.
    const std::vector<Vec3>& start() const { return deformation->originalVertices.at(0); }
    // Compares the vertices index by index with their resting places, so it relies on the
    // deformation keeping their number and order.
    float largestOffset() const {
        float most = 0.f;
        for (std::size_t j = 0; j < vertices().size(); ++j) most = std::max(most, glm::distance(vertices()[j], start()[j]));
        return most;
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) world.frame(kDt);
    }

    // The world owns the object and its components; the raw pointers below are borrowed from it
    // and are valid as long as the panel lives.
    engine::World world;
    engine::GameObject* object = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<engine::Mesh> source;
    engine::MeshCollider* collider = nullptr;
    MeshesDeformation* deformation = nullptr;
};

const Vec3 kDown{0.f, -1.f, 0.f};

TEST(MeshesDeformation, OnlyAKnockFastEnoughWithAContactAndAfterTheDelayDents) {
    struct Case {
        const char* name;
        float speed;            // m/s of the second knock
        float gap;              // s after a first knock at 5 m/s; negative: no first knock
        bool contacts;
        bool dents;
    };
    // The rows bracket two limits. A knock at 2.0 m/s does nothing and one at 2.5 dents, so the
    // least speed itself is excluded; a second knock is ignored 0.05 s after the first and
    // accepted after 0.15 s.
    const Case cases[] = {
        {"at the least speed", 2.0f, -1.f, true, false},
        {"just above it", 2.5f, -1.f, true, true},
        {"without contact points", 5.f, -1.f, false, false},
        {"inside the delay", 5.f, 0.05f, true, false},
        {"after the delay", 5.f, 0.15f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel panel;
        const Vec3 at{0.6f, 0.f, 0.6f};
        if (c.gap >= 0.f) {
            // This first knock lands about 1.7 m from the second, far beyond the 0.5 m radius, so
            // it starts the delay without moving the vertex measured below.
            panel.hit({-0.6f, 0.f, -0.6f}, kDown * 5.f);
            ASSERT_GT(panel.largestOffset(), 0.f);
            // A single frame as long as the gap moves the clock on by that amount.
            panel.world.frame(c.gap);
        }
        const std::size_t nearest = 16 * 21 + 16;  // the vertex at (0.6, 0, 0.6)
        // Guards the index arithmetic: if the plane's vertices were laid out differently, the test
        // would stop here and not measure the wrong vertex.
        ASSERT_NEAR(glm::distance(panel.start()[nearest], at), 0.f, 1e-5f);
        panel.hit(at, kDown * c.speed, c.contacts);
        const float moved = glm::distance(panel.vertices()[nearest], panel.start()[nearest]);
        EXPECT_EQ(moved > 0.f, c.dents) << moved;
    }
}

TEST(MeshesDeformation, ThePushFallsOffLinearlyToTheRadius) {
    struct Case {
        float radius, damage;
    };
    for (const Case c : {Case{0.5f, 1.f}, Case{0.8f, 1.f}, Case{0.5f, 2.f}}) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", damage " << c.damage);
        Panel panel([&](MeshesDeformation& d) {  // the first row keeps the defaults, 0.5 and 1
            if (c.radius != 0.5f) d.deformationRadius = c.radius;
            if (c.damage != 1.f) d.impactDamage = c.damage;
        });
        const Vec3 at{0.f, 0.f, 0.f};
        const Vec3 velocity{0.f, -10.f, 0.f};  // V = 0.2 m down
        panel.hit(at, velocity);
        int dented = 0;
        for (std::size_t j = 0; j < panel.vertices().size(); ++j) {
            const Vec3 o = panel.start()[j];
            const float d = glm::distance(o, at);
            // The push is the velocity times 0.02, here 0.2, times the distance left to the
            // radius, times the damage. With radius 0.5 and damage 1, a vertex 0.3 m away sinks
            // 0.2 * 0.2 = 0.04 m, and the centre sinks 0.1 m.
            const float expected = d > c.radius ? 0.f : 0.2f * (c.radius - d) * c.damage;
            ASSERT_NEAR(o.y - panel.vertices()[j].y, expected, 1e-5f) << "vertex at " << o.x << ", " << o.z;
            ASSERT_NEAR(panel.vertices()[j].x, o.x, 1e-6f);
            dented += expected > 0.f;
        }
        // Makes sure the loop met dented vertices; if all were expected to stay still, the
        // comparisons above would prove little.
        EXPECT_GT(dented, 10);
    }
}

TEST(MeshesDeformation, TheContactAndPushAreTakenIntoThePanelsFrame) {
    Panel panel;
    panel.object->transform().setPosition({5.f, 1.f, 0.f});
    // After this turn the panel's own x axis runs along the world's y, and its surface faces along
    // the world's x. A knock along world x therefore has to become a push along the panel's own y.
    panel.object->transform().setLocalEulerAngles({0.f, 0.f, 90.f});  // the panel stands on its edge
    const Vec3 at = panel.object->transform().transformPoint({0.3f, 0.f, 0.f});
    panel.hit(at, {10.f, 0.f, 0.f});
    const std::size_t nearest = 10 * 21 + 13;  // local (0.3, 0, 0)
    ASSERT_NEAR(glm::distance(panel.start()[nearest], {0.3f, 0.f, 0.f}), 0.f, 1e-5f);
    const Vec3 moved = panel.object->transform().transformPoint(panel.vertices()[nearest]) - at;
    // The contact lies right on the vertex, so the whole radius of 0.5 counts. A velocity used
    // without conversion would slide the vertex within the panel, which would show up as world y
    // in the next check.
    EXPECT_NEAR(moved.x, 0.2f * 0.5f, 1e-5f) << "pushed along the knock in the world";
    EXPECT_NEAR(moved.y, 0.f, 1e-5f);
}

TEST(MeshesDeformation, NoVertexEverEndsFartherThanTheCap) {
    for (float cap : {0.5f, 0.2f}) {
        SCOPED_TRACE(cap);
        Panel panel([cap](MeshesDeformation& d) {
            if (cap != 0.5f) d.maxDeformation = cap;  // 0.5 is the default
        });
        for (int k = 0; k < 30; ++k) {
            // One knock pushes the vertex at its contact by about 0.4 m. That passes the cap of
            // 0.2 at once but not the cap of 0.5, which takes several knocks, so the limit must
            // hold for the total offset from rest. The sideways part of the velocity makes the
            // offset's full length matter, not just its depth.
            panel.hit({0.1f * (k % 3), 0.f, 0.f}, {3.f, -40.f, 0.f});
            // 0.2 s is longer than the delay between knocks, so none of the thirty is ignored.
            panel.world.frame(0.2f);
            ASSERT_LE(panel.largestOffset(), cap + 1e-5f);
        }
        EXPECT_NEAR(panel.largestOffset(), cap, 1e-5f) << "hard knocks reach the cap";
    }
}

TEST(MeshesDeformation, ARepairClosesTheGapAtItsRateAndEndsWithEveryVertexBack) {
    Panel panel;
    panel.hit({0.f, 0.f, 0.f}, kDown * 20.f);
    const std::size_t centre = 10 * 21 + 10;
    const float gap = panel.start()[centre].y - panel.vertices()[centre].y;
    // 20 m/s * 0.02 * 0.5 gives 0.2 m at the centre, the deepest point and so the last one to come
    // back.
    ASSERT_NEAR(gap, 0.2f, 1e-5f);

    panel.world.module<engine::Input>().setKey("R", true);
    panel.frames(1);
    EXPECT_TRUE(panel.deformation->isRepairing) << "key R asks for the repair";
    // That frame already closed Δt × 2 of the gap: about 3.3 % at 60 frames a second.
    EXPECT_NEAR(panel.start()[centre].y - panel.vertices()[centre].y, gap * (1.f - 2.f * kDt), 1e-5f);

    // Each frame leaves 1 - 2/60 of the gap, so it shrinks geometrically and never quite reaches
    // zero; the repair ends once it is within 0.002 m. From 0.2 m that takes ln(0.01) /
    // ln(0.9667), about 135.8, hence 136 frames or some 2.3 s.
    const int expectedFrames = static_cast<int>(std::ceil(std::log(0.002f / gap) / std::log(1.f - 2.f * kDt)));
    // Starts at 1 because the frame that took the key press has already repaired. The limit of
    // 1000 below keeps a repair that never ends from hanging the test.
    int frames = 1;
    while (panel.deformation->isRepairing && frames < 1000) {
        panel.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, expectedFrames, 1);
    EXPECT_TRUE(panel.deformation->isRepaired);
    EXPECT_LE(panel.largestOffset(), 0.002f);
}

TEST(MeshesDeformation, ADentDuringARepairIsRepairedToo) {
    Panel panel;
    panel.hit({0.f, 0.f, 0.f}, kDown * 20.f);
    panel.deformation->Reparar();
    panel.frames(10);
    // The new dent is more than a metre from the first, so the repair already running has to take
    // in vertices that were at rest when it began. It needs about 136 frames from here, well
    // within the 400 that follow.
    panel.hit({0.8f, 0.f, -0.8f}, kDown * 20.f);
    EXPECT_FALSE(panel.deformation->isRepaired);
    panel.frames(400);
    EXPECT_FALSE(panel.deformation->isRepairing);
    EXPECT_LE(panel.largestOffset(), 0.002f);
}

TEST(MeshesDeformation, TwoVehiclesFromOneTemplateDentApart) {
    engine::World world;
    auto shared = std::make_shared<engine::Mesh>(engine::makePlane(2.f, 2.f, 20));
    // Both instances are handed the same mesh pointer, so a dent written straight into it would
    // show on both. The component has to give its own renderer a separate mesh before moving any
    // vertex.
    const engine::ObjectTemplate templ{"Painel", [shared](engine::World& w) -> engine::GameObject& {
                                           engine::GameObject& object = w.createObject("Painel");
                                           auto& renderer = object.addComponent<engine::MeshRenderer>(shared);
                                           object.addComponent<MeshesDeformation>().meshFilters = {&renderer};
                                           return object;
                                       }};
    engine::GameObject& a = world.instantiate(templ);
    engine::GameObject& b = world.instantiate(templ);
    world.frame(kDt);
    engine::Collision knock;
    knock.relativeVelocity = kDown * 20.f;
    knock.contacts.push_back({{0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, 0.f});
    a.getComponent<MeshesDeformation>()->onCollisionEnter(knock);
    const std::size_t centre = 10 * 21 + 10;
    EXPECT_LT(a.getComponent<engine::MeshRenderer>()->mesh()->vertices()[centre].y, -0.1f);
    EXPECT_EQ(b.getComponent<engine::MeshRenderer>()->mesh()->vertices()[centre].y, 0.f);
    EXPECT_EQ(shared->vertices()[centre].y, 0.f) << "the template's mesh stays as authored";
    // The mesh that now changes at run time has to be marked as dynamic.
    EXPECT_TRUE(a.getComponent<engine::MeshRenderer>()->mesh()->dynamic());
}

TEST(MeshesDeformation, ThePairedMeshColliderFollowsTheDentAndTheRepair) {
    Panel panel({}, true);
    auto& physics = panel.world.module<engine::PhysicsWorld>();
    // Runs a frame before casting, so that the physics world has taken in the latest collider
    // shape. A miss returns 99, far from any expected height, so it fails the check and cannot
    // pass for a flat surface.
    auto surfaceAt = [&](float x) {
        panel.frames(1);
        const auto hit = physics.raycast({x, 2.f, 0.f}, kDown, 5.f);
        return hit ? hit->point.y : 99.f;
    };
    ASSERT_NEAR(surfaceAt(0.f), 0.f, 1e-3f);
    panel.hit({0.f, 0.f, 0.f}, kDown * 20.f);
    EXPECT_NEAR(surfaceAt(0.f), -0.2f, 2e-3f);
    EXPECT_NEAR(surfaceAt(0.9f), 0.f, 1e-3f) << "outside the dent";
    panel.deformation->Reparar();
    panel.frames(400);
    // The tolerance is wider than at the start because a finished repair may leave up to 0.002 m
    // of dent.
    EXPECT_NEAR(surfaceAt(0.f), 0.f, 3e-3f);
}

}  // namespace
}  // namespace game
