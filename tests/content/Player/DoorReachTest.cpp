// The driver's hands on the cab door of every truck as its template builds it: stepping
// out he stands on the lowest step holding the door handle and the grab handle, clear of
// the cab's side, then steps down to his place and lets go; walking back up with the way
// in offered, the nearer hand is on the grab handle before he comes to a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "content/Player/DriverOnFoot.h"
#include "content/Trucks/TruckCatalogue.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/Player/AlcancePorta.h"
#include "game/Player/PlayerController.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/Inputs/CharacterInputs.h"
#include "tests/content/Scenes/DrivingGame.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;
constexpr float kAnkle = 0.09f;  // m from the sole to the ankle joint, at scale 1
const std::string kArm[2] = {"Quadril/Tronco/OmbroE", "Quadril/Tronco/OmbroD"};
const std::string kForearm[2] = {"/CotoveloE", "/CotoveloD"};
const std::string kHand[2] = {"/CotoveloE/MaoE", "/CotoveloD/MaoD"};

// The object of that name below `root` nearest to `point`.
const engine::Transform* nearest(const engine::Transform& root, const std::string& name, const Vec3& point) {
    const engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    std::vector<const engine::Transform*> open{&root};
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        for (const engine::Transform* child : t->children()) open.push_back(child);
        if (t->gameObject().name() != name) continue;
        if (const float d = glm::length(t->position() - point); d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

// The door handle, the grab handle (a bar upright) and the cab's side they are on.
struct Door {
    Vec3 handle, bar;
    float barHalf;
    Vec3 outward;  // level, away from the cab
    Door(const engine::Transform& truck, const Vec3& near) {
        const engine::Transform& h = *nearest(truck, "Macaneta", near);
        const engine::Transform& b = *nearest(truck, "PegaMao", near);
        handle = h.position();
        bar = b.position();
        barHalf = b.lossyScale().y / 2.f;
        Vec3 side = truck.right() * (glm::dot(handle - truck.position(), truck.right()) > 0.f ? 1.f : -1.f);
        side.y = 0.f;
        outward = glm::normalize(side);
    }
    float toBar(const Vec3& p) const {
        const Vec3 axis = glm::normalize(Vec3(0.f, 1.f, 0.f));
        const float along = std::clamp(glm::dot(p - bar, axis), -barHalf, barHalf);
        return glm::length(p - (bar + axis * along));
    }
    // How far `p` stands out from the cab's side (the handle stands 2.5 cm out of it).
    float out(const Vec3& p) const { return glm::dot(p - handle, outward) + 0.025f; }
};

// A truck from the catalogue braked on a wide floor, and the first character stepping
// out of it at its exit, as the driving HUD places him.
struct AtTheDoor {
    boleia::testing::TempDataFolder folder;
    engine::World world;
    engine::GameObject* truck = nullptr;
    engine::GameObject& player = world.createObject("Jogador");
    engine::GameObject& body = world.createObject("Controle", &player.transform());
    engine::GameObject* model = nullptr;
    game::AlcancePorta* door = nullptr;

    // `firstFrame`: how long the first frame on foot takes.
    AtTheDoor(const content::TruckCatalogue& catalogue, int id, float firstFrame = kFrame) {
        engine::GameObject& floor = world.createObject("Chao");
        floor.transform().setPosition({0.f, -0.5f, 0.f});
        floor.addComponent<engine::BoxCollider>().setSize({200.f, 1.f, 200.f});
        truck = &world.instantiate(*catalogue.trucks()[static_cast<std::size_t>(id)]->truckComplete);
        auto* move = truck->getComponent<game::CaminhaoMove>();
        move->Freiando(true);
        auto& capsule = body.addComponent<engine::CharacterController>();
        capsule.setRadius(0.35f);
        capsule.setHeight(1.8f);
        capsule.setStepOffset(0.35f);
        capsule.setCenter({0.f, 0.9f, 0.f});
        body.addComponent<game::CharacterInputs>();
        body.addComponent<game::PlayerController>();
        model = &content::buildWalkingDriver(world, body.transform(), 0);
        door = model->getComponent<game::AlcancePorta>();
        door->truck = move;
        player.setActive(false);
        run(1.5f);  // the truck settles on its springs
        const engine::Transform& exit = move->localSair->transform();
        player.transform().setPositionAndRotation(exit.position(), exit.rotation());
        player.setActive(true);
        world.frame(firstFrame);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.frame(kFrame);
    }
    Vec3 joint(const std::string& path) const { return model->transform().find(path)->position(); }
    Vec3 palm(int hand) const { return joint(kArm[hand] + kHand[hand] + "/Palma"); }
};

class DoorReach : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        catalogue_ = content::TruckCatalogue::load(content::TruckCatalogue::defaultFolder(), error).release();
        ASSERT_TRUE(catalogue_) << error;
    }
    static void TearDownTestSuite() {
        delete catalogue_;
        catalogue_ = nullptr;
    }
    static content::TruckCatalogue* catalogue_;
};
content::TruckCatalogue* DoorReach::catalogue_ = nullptr;

TEST_P(DoorReach, SteppingOutHeHoldsBothHandlesFromTheStepThenStepsDownAndLetsGo) {
    AtTheDoor scene(*catalogue_, GetParam());
    const Door door(scene.truck->transform(), scene.body.transform().position() + Vec3(0.f, 1.5f, 0.f));
    const engine::Transform& step = *nearest(scene.truck->transform(), "Degrau", scene.body.transform().position());
    const float stepTop = step.position().y + step.lossyScale().y / 2.f;

    // The right hand on the door handle behind him, the left on the grab handle.
    EXPECT_LT(glm::length(scene.palm(1) - door.handle), 0.04f) << "right palm on the door handle";
    EXPECT_LT(door.toBar(scene.palm(0)), 0.04f) << "left palm on the grab handle";
    EXPECT_FLOAT_EQ(scene.door->weight(true), 1.f);
    EXPECT_FLOAT_EQ(scene.door->weight(false), 1.f);
    // Standing on the step, and nothing of his arms or chest inside the cab's side.
    for (const char* foot : {"Quadril/CoxaE/JoelhoE/PeE", "Quadril/CoxaD/JoelhoD/PeD"})
        EXPECT_NEAR(scene.joint(foot).y - kAnkle, stepTop, 0.03f) << foot;
    EXPECT_GT(door.out(scene.joint("Quadril/Tronco")), 0.12f) << "the chest clear of the door";
    for (int hand = 0; hand < 2; ++hand) {
        EXPECT_GT(door.out(scene.joint(kArm[hand])), 0.1f) << kArm[hand];
        EXPECT_GT(door.out(scene.joint(kArm[hand] + kForearm[hand])), 0.05f) << kArm[hand] << " elbow";
        EXPECT_GT(door.out(scene.palm(hand)), 0.f) << kArm[hand] << " palm";
    }

    // Still holding on just before the step down; then he lets go over 0.3 s of it.
    scene.run(0.3f);
    EXPECT_LT(glm::length(scene.palm(1) - door.handle), 0.04f);
    EXPECT_TRUE(scene.door->steppingOut());
    scene.run(0.05f + 0.15f);
    EXPECT_NEAR(scene.door->weight(false), 0.5f, 0.07f) << "half let go halfway through";
    scene.run(0.5f);
    EXPECT_FALSE(scene.door->steppingOut());
    EXPECT_FLOAT_EQ(scene.door->weight(), 0.f);
    EXPECT_LT(glm::length(scene.model->transform().localPosition()), 1e-4f) << "on his place on the ground";
    for (const char* foot : {"Quadril/CoxaE/JoelhoE/PeE", "Quadril/CoxaD/JoelhoD/PeD"})
        EXPECT_NEAR(scene.joint(foot).y - kAnkle, scene.body.transform().position().y, 0.03f) << foot;
    EXPECT_GT(glm::length(scene.palm(1) - door.handle), 0.5f) << "the hands back down";
}

TEST_P(DoorReach, WalkingOffAtOnceHeStepsDownAndLetsGoWithoutHolding) {
    AtTheDoor scene(*catalogue_, GetParam());
    scene.body.getComponent<game::CharacterInputs>()->move = {-1.f, 0.f};  // away from the cab
    scene.run(0.2f);
    // Letting go as he walks, not holding on for the whole hold nor gone already.
    EXPECT_GT(scene.door->weight(), 0.3f);
    EXPECT_LT(scene.door->weight(), 0.7f);
    scene.run(0.6f);
    EXPECT_FALSE(scene.door->steppingOut());
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, DoorReach, ::testing::Range(0, 6));

TEST_F(DoorReach, OnASlowMachineOrGettingBackInHalfwayDownTheStepHeStillComesOutHoldingOn) {
    // At three frames a second, as a loaded machine may run, he is seen holding on for
    // two frames: the hold is timed from the first.
    AtTheDoor scene(*catalogue_, 0, 0.3f);
    const Door door(scene.truck->transform(), scene.body.transform().position() + Vec3(0.f, 1.5f, 0.f));
    scene.world.frame(0.3f);
    EXPECT_LT(glm::length(scene.palm(1) - door.handle), 0.04f);
    EXPECT_FLOAT_EQ(scene.door->weight(), 1.f);

    scene.run(0.6f);  // halfway down, back in, and out again
    ASSERT_TRUE(scene.door->steppingOut());
    scene.player.setActive(false);
    scene.world.frame(kFrame);
    scene.player.setActive(true);
    scene.world.frame(kFrame);
    EXPECT_LT(glm::length(scene.palm(1) - door.handle), 0.04f);
    EXPECT_LT(door.toBar(scene.palm(0)), 0.04f);
}

TEST(DoorReachWay, WalkingBackUpTheNearerHandIsOnTheGrabHandleBeforeHeStops) {
    boleia::testing::DrivingGame game;
    game::CanvasConfig& hud = game.hud();
    hud.SairVeiculo();
    game.frames(90);  // down from the step
    engine::GameObject& player = *hud.player;
    auto* walker = player.getComponentInChildren<game::PlayerController>();
    auto* inputs = player.getComponentInChildren<game::CharacterInputs>();
    auto* reach = player.getComponentInChildren<game::AlcancePorta>();
    const engine::Transform& model = reach->transform();
    ASSERT_FALSE(reach->steppingOut());
    const Door door(game.truck().transform(), walker->transform().position() + Vec3(0.f, 1.5f, 0.f));

    // 3 m out from the grab handle, facing it, the camera behind him.
    Vec3 start = door.bar + door.outward * 3.f;
    start.y = walker->transform().position().y;
    const Vec3 in = -door.outward;
    const float yaw = glm::degrees(std::atan2(in.x, in.z));
    player.transform().setPositionAndRotation(start, engine::euler(0.f, yaw, 0.f));
    for (engine::Transform* child : player.transform().children()) {
        child->setLocalPosition(Vec3(0.f));
        child->setLocalRotation(engine::kIdentity);
    }
    inputs->orbit = {yaw, 0.01f};
    game.frames(2);
    EXPECT_FLOAT_EQ(reach->weight(), 0.f);

    game.input.setKey("W", true);
    const float arm = glm::length(model.find(kArm[0] + kForearm[0])->position() - model.find(kArm[0])->position()) +
                      glm::length(model.find(kArm[0] + kHand[0])->position() -
                                  model.find(kArm[0] + kForearm[0])->position()) +
                      0.045f;
    int firstRaised = -1, fullyRaised = -1, onHandle = -1, stopped = -1;
    float raisedFrom = 0.f;
    bool offered = false;
    for (int frame = 0; frame < 240 && stopped < 0; ++frame) {
        game.frame();
        const int hand = reach->weight(true) > reach->weight(false) ? 0 : 1;
        const Vec3 shoulder = model.find(kArm[hand])->position();
        const Vec3 palm = model.find(kArm[hand] + kHand[hand] + "/Palma")->position();
        if (firstRaised < 0 && reach->weight() > 0.f) {
            firstRaised = frame;
            raisedFrom = door.toBar(shoulder);
            offered = hud.botaoEntrar->activeInHierarchy();
        }
        if (fullyRaised < 0 && reach->weight() >= 0.99f) fullyRaised = frame;
        if (onHandle < 0 && door.toBar(palm) < 0.04f) onHandle = frame;
        if (frame > 10 && walker->speed() < 0.05f) stopped = frame;
    }
    ASSERT_GE(firstRaised, 0) << "no hand rose";
    EXPECT_TRUE(offered) << "the way in is shown as the hand rises";
    ASSERT_GE(stopped, 0) << "he never stopped at the door";
    ASSERT_GE(onHandle, 0) << "no hand on the grab handle";
    EXPECT_LT(onHandle, stopped) << "the hand holds the handle before he stops";
    // It rises over a quarter of a second, from the arm's reach and the way he walks meanwhile.
    EXPECT_NEAR((fullyRaised - firstRaised + 1) * boleia::testing::DrivingGame::kFrame, 0.25f, 0.02f);
    EXPECT_LT(raisedFrom, arm + walker->walkSpeed * 0.25f + 0.05f);
    EXPECT_GT(raisedFrom, arm);
    // At the door, not through it.
    EXPECT_GT(door.out(walker->transform().position()), 0.3f);
}

}  // namespace
