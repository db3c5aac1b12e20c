/*
 * Puts an object on the truck's roof or at its door, then reads the HUD's knock sound and enter
 * button. Each test builds its own scene with the HUD on and lets it settle first, so the start-up
 * landing is over before the object arrives. The object's tag separates the paired tests: the same
 * drop or the same spot by the door must give opposite results.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/game/Trucks/TruckScene.h"

namespace {

using trucktest::TruckScene;

// A crate dropped onto the cab roof.
engine::GameObject& dropCrate(TruckScene& scene, const char* tag) {
    engine::GameObject& crate = scene.world.createObject("Caixa");
    crate.setTag(tag);
    crate.transform().setPosition({0.f, 3.5f, 0.f});
    crate.addComponent<engine::Rigidbody>().setMass(200.f);
    crate.addComponent<engine::BoxCollider>().setSize({0.8f, 0.8f, 0.8f});
    return crate;
}

TEST(Contacts, AKnockSoundsOnTheHudOnceItIsThere) {
    TruckScene scene({.hud = true});
    scene.settle();
    ASSERT_FALSE(scene.hudSound->isPlaying()) << "standing on its wheels is no knock";
    dropCrate(scene, "Untagged");
    scene.frames(60);
    EXPECT_TRUE(scene.hudSound->isPlaying());
}

TEST(Contacts, TheDriverOnFootIsNoKnock) {
    TruckScene scene({.hud = true});
    scene.settle();
    dropCrate(scene, "Jogador");
    scene.frames(60);
    EXPECT_FALSE(scene.hudSound->isPlaying());
}

struct Walker {
    engine::GameObject* object;
    void at(const engine::Vec3& p) { object->transform().setPosition(p); }
};

// Starts well out to the side of the door. The world creates the object and the returned Walker
// only points at it, so it must not be used after the scene is gone.
Walker walker(TruckScene& scene, const char* tag) {
    engine::GameObject& person = scene.world.createObject("Pessoa");
    person.setTag(tag);
    person.transform().setPosition({-8.f, 1.f, 2.8f});
    person.addComponent<engine::SphereCollider>().setRadius(0.3f);
    return {&person};
}

TEST(Contacts, TheDriverAtTheDoorIsOfferedTheCab) {
    TruckScene scene({.hud = true});
    scene.settle();
    Walker driver = walker(scene, "Jogador");
    scene.frames(5);
    EXPECT_FALSE(scene.enterButton->activeSelf());
    driver.at({-1.8f, 1.f, 2.8f});
    scene.frames(5);
    EXPECT_TRUE(scene.enterButton->activeSelf());
    // Walking back out must withdraw the offer, not just leave it unrepeated.
    driver.at({-8.f, 1.f, 2.8f});
    scene.frames(5);
    EXPECT_FALSE(scene.enterButton->activeSelf());
}

TEST(Contacts, SomeoneElseAtTheDoorIsNot) {
    TruckScene scene({.hud = true});
    scene.settle();
    Walker stranger = walker(scene, "AI");
    stranger.at({-1.8f, 1.f, 2.8f});
    scene.frames(5);
    EXPECT_FALSE(scene.enterButton->activeSelf());
}

}  // namespace
