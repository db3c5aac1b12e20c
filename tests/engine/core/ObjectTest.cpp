/*
 * Checks the object model without callbacks: weak references, transform composition and
 * reparenting, activity inherited from parents, and lookup by path, name, tag and type.
 * Destruction is deferred, so the reference tests run a frame between destroying something and
 * expecting its reference to be empty. The transform tests need no frame, because poses are worked
 * out as soon as they are asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Empty types that serve only as distinct targets for lookups by type.
class Marker : public engine::Component {};
class Other : public engine::Component {};

// Compares with a tolerance, as rotating by 90 or 180 degrees in floats does not give exact zeros.
void expectNear(const engine::Vec3& a, const engine::Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(References, ReadEmptyOnceTheTargetIsDestroyedNotBefore) {
    engine::World world;
    auto& object = world.createObject("truck");
    auto& marker = object.addComponent<Marker>();
    engine::Ref<engine::GameObject> objectRef(&object);
    engine::Ref<Marker> componentRef(&marker);
    world.destroy(object);
    EXPECT_EQ(objectRef.get(), &object);  // still there until the frame ends
    world.frame(kFrame);
    EXPECT_FALSE(objectRef);
    // Destroying the object takes its components along, so a reference to one of them empties too.
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.get(), nullptr);
}

TEST(References, AComponentRefEmptiesWhenOnlyTheComponentGoes) {
    engine::World world;
    auto& object = world.createObject("truck");
    engine::Ref<Marker> ref(&object.addComponent<Marker>());
    engine::Ref<engine::GameObject> objectRef(&object);
    // Only the component is passed here, so the object and the reference to it must survive the
    // frame.
    world.destroy(*ref);
    world.frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(objectRef);
}

TEST(Transforms, WorldPoseComposesParentRotationAndScale) {
    engine::World world;
    auto& parent = world.createObject("parent");
    auto& child = world.createObject("child", &parent.transform());
    parent.transform().setPosition({1.f, 0.f, 0.f});
    parent.transform().setRotation(engine::euler(0.f, 90.f, 0.f));
    parent.transform().setLocalScale(engine::Vec3(2.f));
    child.transform().setLocalPosition({0.f, 0.f, 1.f});
    // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns to
    // (2, 0, 0) and moves by the parent's (1, 0, 0) to (3, 0, 0).
    expectNear(child.transform().position(), {3.f, 0.f, 0.f});  // forward turned right, doubled
    // Forward is a direction and stays of unit length despite the parent's scale of 2.
    expectNear(child.transform().forward(), {1.f, 0.f, 0.f});
    expectNear(parent.transform().inverseTransformPoint({3.f, 0.f, 0.f}), {0.f, 0.f, 1.f});
    // Moving the parent moves the child's cached world pose too.
    parent.transform().setPosition({0.f, 5.f, 0.f});
    // The earlier reads may have filled the cache, so a stale pose would still give x = 3 here.
    expectNear(child.transform().position(), {2.f, 5.f, 0.f});
}

TEST(Transforms, ReparentingKeepsOrDropsTheWorldPose) {
    engine::World world;
    auto& rig = world.createObject("rig");
    rig.transform().setPosition({10.f, 0.f, 0.f});
    rig.transform().setRotation(engine::euler(0.f, 180.f, 0.f));
    auto& kept = world.createObject("kept");
    kept.transform().setPosition({1.f, 2.f, 3.f});
    kept.transform().setParent(&rig.transform(), true);
    expectNear(kept.transform().position(), {1.f, 2.f, 3.f});
    // The offset from the rig is (-9, 2, 3), and undoing the half turn about y flips x and z.
    expectNear(kept.transform().localPosition(), {9.f, 2.f, -3.f});

    auto& moved = world.createObject("moved");
    moved.transform().setPosition({1.f, 2.f, 3.f});
    moved.transform().setParent(&rig.transform(), false);
    expectNear(moved.transform().localPosition(), {1.f, 2.f, 3.f});
    // Here the local pose stays and the world pose changes: (1, 2, 3) turns to (-1, 2, -3), and
    // adding x = 10 gives (9, 2, -3).
    expectNear(moved.transform().position(), {9.f, 2.f, -3.f});

    // With the second argument left out the world pose is kept, and the object becomes a root in
    // the same scene.
    kept.transform().setParent(nullptr);
    expectNear(kept.transform().position(), {1.f, 2.f, 3.f});
    EXPECT_EQ(kept.scene(), rig.scene());
}

TEST(Transforms, ParentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    engine::World world;
    auto& hidden = world.createObject("hidden");
    hidden.setActive(false);
    auto& child = world.createObject("child");
    child.transform().setParent(&hidden.transform());
    // The child's own flag is untouched; only the combined state follows the parent.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST(Finding, ByPathNameTagTypeChildrenAndParents) {
    engine::World world;
    auto& canvas = world.createObject("Canvas");
    auto& panel = world.createObject("Painel", &canvas.transform());
    auto& button = world.createObject("BotaoEngine", &panel.transform());
    button.addComponent<Marker>();
    canvas.addComponent<Other>();
    button.setTag("Player");
    // Makes the button inactive in the hierarchy too, so lookups that skip inactive objects miss
    // it until the panel is active again.
    panel.setActive(false);

    EXPECT_EQ(world.find("Canvas/Painel/BotaoEngine"), nullptr);  // inactive
    EXPECT_EQ(world.find("Canvas/Painel/BotaoEngine", true), &button);
    EXPECT_EQ(world.find("BotaoEngine", true), &button);
    // A transform's own find takes a path relative to itself and does not skip inactive objects.
    EXPECT_EQ(canvas.transform().find("Painel/BotaoEngine"), &button.transform());
    EXPECT_EQ(button.path(), "Canvas/Painel/BotaoEngine");
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
    EXPECT_EQ(canvas.getComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(canvas.getComponentInChildren<Marker>(true), nullptr);
    // The search upwards starts at an inactive object and passes the inactive panel to reach the
    // canvas.
    EXPECT_NE(button.getComponentInParent<Other>(), nullptr);
    EXPECT_EQ(world.findObjectOfType<Marker>(), nullptr);

    panel.setActive(true);
    EXPECT_EQ(world.findWithTag("Player"), &button);
    EXPECT_EQ(world.findObjectOfType<Marker>(), button.getComponent<Marker>());
    // Asking for the base type matches Marker and Other; the transforms of the three objects are
    // not counted.
    EXPECT_EQ(world.findObjectsOfType<engine::Component>().size(), 2u);
}

}  // namespace
