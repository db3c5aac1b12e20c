/*
 * Moves a static box in several ways and checks that physics follows: rays find the box at its new
 * place, and a crate that slept on it wakes and falls. Each case supplies only the move. The crate
 * must be asleep before the move, and steps must run after it before anything is measured.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace physicstest;
using engine::Vec3;

namespace {

// A sleeping crate on a static shelf 2 m up, the shelf under a holder object; then the
// shelf is taken 10 m away along X in one of several ways.
struct Shelf {
    // Declared first because the references below are initialised from it, in declaration order.
    engine::World world;
    engine::GameObject& holder = world.createObject("Holder");
    engine::GameObject& shelf = staticBox(world, "Shelf", {0.f, 1.5f, 0.f}, {4.f, 1.f, 4.f});
    engine::GameObject& elsewhere = world.createObject("Elsewhere");
    engine::Rigidbody* crate = nullptr;

    Shelf() {
        ground(world);
        shelf.transform().setParent(&holder.transform());
        // The shelf's local position (0, 1.5, 0) under this parent gives x 10, where the other
        // moves end too.
        elsewhere.transform().setPosition({10.f, 0.f, 0.f});
        crate = &dynamicBox(world, "Crate", {0.f, 2.5f, 0.f}, Vec3(1.f));
        run(world, 4.f);
    }

    // Reaches from y 10 down to y -10, so it meets whatever is topmost at that x.
    std::optional<engine::RaycastHit> downAt(float x) {
        return world.module<engine::PhysicsWorld>().raycast({x, 10.f, 0.f}, {0.f, -1.f, 0.f}, 20.f);
    }
};

struct MoveCase {
    const char* name;
    std::function<void(Shelf&)> move;
    friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }
};

class MovedStaticCollider : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovedStaticCollider, IsPlacedAnewAndWakesWhatRestedOnIt) {
    Shelf scene;
    // An awake crate would fall anyway and prove nothing about waking.
    ASSERT_TRUE(scene.crate->isSleeping());
    ASSERT_NEAR(scene.crate->transform().position().y, 2.5f, 0.02f);

    GetParam().move(scene);
    run(scene.world, 2.f);

    // Had the crate slept on, it would still read 2.5.
    EXPECT_NEAR(scene.crate->transform().position().y, 0.5f, 0.02f) << "the crate fell to the ground";
    const auto atNewPlace = scene.downAt(10.f);
    ASSERT_TRUE(atNewPlace);
    EXPECT_EQ(&atNewPlace->collider->gameObject(), &scene.shelf);
    EXPECT_NEAR(atNewPlace->point.y, 2.f, 1e-3f);
    const auto atOldPlace = scene.downAt(0.f);
    ASSERT_TRUE(atOldPlace);
    EXPECT_NE(&atOldPlace->collider->gameObject(), &scene.shelf);
}

INSTANTIATE_TEST_SUITE_P(
    Shelf, MovedStaticCollider,
    ::testing::Values(
        MoveCase{"ItsOwnTransform", [](Shelf& s) { s.shelf.transform().setPosition({10.f, 1.5f, 0.f}); }},
        MoveCase{"ItsParent", [](Shelf& s) { s.holder.transform().setPosition({10.f, 0.f, 0.f}); }},
        MoveCase{"ANewParent",
                 [](Shelf& s) { s.shelf.transform().setParent(&s.elsewhere.transform(), false); }},
        MoveCase{"ItsParentTwiceInOneFrame",
                 [](Shelf& s) {
                     // Stopping at this first move would leave the shelf over x 3 to 7, where the
                     // ray at 10 misses it.
                     s.holder.transform().setPosition({5.f, 0.f, 0.f});
                     s.holder.transform().setPosition({10.f, 0.f, 0.f});
                 }},
        MoveCase{"AfterASleepingSpell",
                 [](Shelf& s) {
                     run(s.world, 1.f);  // steps in which nothing moved
                     s.holder.transform().translate({10.f, 0.f, 0.f});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
