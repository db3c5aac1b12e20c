#include <gtest/gtest.h>

#include "content/Player/DriverOnFoot.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/Player/AlcancePorta.h"
#include "game/Player/AnimCallback.h"
#include "game/Player/PesNoChao.h"
#include "game/Player/PlayerController.h"
#include "game/UI/Inputs/CharacterInputs.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;
constexpr float kAnkle = 0.09f;  // m from the sole to the ankle joint

// The first character on a wide floor whose top is at y 0, a kerb 15 cm high standing
// on it beyond x = kerbEdge.
struct OnFoot {
    engine::World world;
    engine::GameObject& body = world.createObject("Controle");
    game::CharacterInputs& inputs = body.addComponent<game::CharacterInputs>();
    game::PlayerController* walker = nullptr;
    engine::GameObject* model = nullptr;

    explicit OnFoot(float kerbEdge = 100.f, Vec3 start = {0.f, 0.05f, 0.f}) {
        box({0.f, -0.5f, 0.f}, {100.f, 1.f, 100.f});
        if (kerbEdge < 50.f) box({kerbEdge + 5.f, 0.075f, 0.f}, {10.f, 0.15f, 100.f});
        body.transform().setPosition(start);
        auto& capsule = body.addComponent<engine::CharacterController>();
        capsule.setRadius(0.35f);
        capsule.setHeight(1.8f);
        capsule.setStepOffset(0.35f);
        capsule.setCenter({0.f, 0.9f, 0.f});  // the body's origin at the soles, as the model's
        walker = &body.addComponent<game::PlayerController>();
        model = &content::buildWalkingDriver(world, body.transform(), 0);
        run(1.f);
    }
    void box(const Vec3& centre, const Vec3& size) {
        engine::GameObject& b = world.createObject("Chao");
        b.transform().setPosition(centre);
        b.addComponent<engine::BoxCollider>().setSize(size);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.frame(kFrame);
    }
    engine::Animator& animator() const { return *model->getComponent<engine::Animator>(); }
    Vec3 joint(const char* path) const { return model->transform().find(path)->position(); }
};

TEST(DriverOnFoot, EachStepOfTheWalkAndTheRunIsOneFootstep) {
    struct Case {
        bool sprint;
        float cycle;  // s for two steps
    };
    // The walk's two steps take 0.9 s at 2.2 m/s, the run's 0.62 s at 5 m/s.
    for (const Case c : {Case{false, 0.9f}, Case{true, 0.62f}}) {
        OnFoot scene;
        scene.inputs.move = {0.f, 1.f};
        scene.inputs.sprint = c.sprint;
        scene.run(1.f);  // up to pace
        EXPECT_NEAR(scene.walker->speed(), c.sprint ? 5.f : 2.2f, 0.05f);
        const int before = scene.walker->footsteps();
        scene.run(9.f);
        EXPECT_NEAR(scene.walker->footsteps() - before, 9.f / (c.cycle / 2.f), 1.01f) << (c.sprint ? "run" : "walk");
        scene.inputs.move = {0.f, 0.f};
        scene.run(0.5f);
        const int still = scene.walker->footsteps();
        scene.run(2.f);
        EXPECT_EQ(scene.walker->footsteps(), still) << "standing still takes no steps";
    }
}

TEST(DriverOnFoot, AJumpLiftsHimAndItsLandingIsHeardOnce) {
    OnFoot scene;
    const float floor = scene.body.transform().position().y;
    scene.inputs.jump = true;
    scene.run(2.f * kFrame);
    scene.inputs.jump = false;
    float highest = floor;
    bool flew = false;
    for (int i = 0; i < 90; ++i) {
        scene.run(kFrame);
        highest = std::max(highest, scene.body.transform().position().y);
        flew = flew || scene.animator().isInState("Pulo");
    }
    EXPECT_TRUE(flew);
    // v² / 2g: 4.5 m/s up lifts him a metre.
    EXPECT_NEAR(highest - floor, 4.5f * 4.5f / (2.f * 9.81f), 0.1f);
    EXPECT_EQ(scene.walker->landings(), 1);
    scene.run(1.f);
    EXPECT_TRUE(scene.animator().isInState("Locomocao"));
}

TEST(DriverOnFoot, AtAKerbsEdgeEachFootStandsOnItsOwnGround) {
    // He stands on the kerb with his left foot out over the street, 15 cm lower.
    OnFoot scene(-0.05f, {0.f, 0.2f, 0.f});
    ASSERT_NEAR(scene.body.transform().position().y, 0.15f, 0.05f) << "the capsule stands on the kerb";
    const Vec3 left = scene.joint("Quadril/CoxaE/JoelhoE/PeE");
    const Vec3 right = scene.joint("Quadril/CoxaD/JoelhoD/PeD");
    EXPECT_NEAR(left.y, kAnkle, 0.03f) << "the left sole on the street";
    EXPECT_NEAR(right.y, 0.15f + kAnkle, 0.03f) << "the right sole on the kerb";
    EXPECT_NEAR(scene.model->getComponent<game::PesNoChao>()->hipsDrop(), 0.15f, 0.03f);

    // Flat ground again: the hips come back up at their rate, the feet level.
    OnFoot flat;
    EXPECT_NEAR(flat.model->getComponent<game::PesNoChao>()->hipsDrop(), 0.f, 0.02f);
    EXPECT_NEAR(flat.joint("Quadril/CoxaE/JoelhoE/PeE").y, flat.joint("Quadril/CoxaD/JoelhoD/PeD").y, 0.02f);
}

TEST(DriverOnFoot, HandsFollowTheirTargetsByTheirWeightAndWithoutTargetsTheAnimation) {
    OnFoot scene;
    scene.model->getComponent<game::AlcancePorta>()->setEnabled(false);  // no door to reach for
    auto* pins = scene.model->getComponent<game::AnimCallback>();
    engine::GameObject* target = pins->rightHand.get();
    target->transform().setPosition(scene.body.transform().position() + Vec3(0.35f, 1.3f, 0.4f));
    pins->rightHandWeight = 1.f;
    scene.run(kFrame);
    EXPECT_LT(glm::length(scene.joint("Quadril/Tronco/OmbroD/CotoveloD/MaoD") - target->transform().position()), 1e-3f);

    pins->leftHand = nullptr;  // no hand targets: the pair is left to the animation
    scene.run(kFrame);
    EXPECT_LT(glm::length(scene.joint("Quadril/Tronco/OmbroD/CotoveloD/MaoD") -
                          scene.animator().animatedPosition(engine::IkGoal::RightHand)),
              1e-4f);
}

}  // namespace
