// Every truck's body on its springs, as authored: loaded (with a job), it leans out of a
// steady quarter-g turn by a few degrees, dips its nose under the brake, and a sudden
// full lock at a shown 62 km/h keeps it on its wheels while one at 70 turns it over.
// Empty, its centre of mass sits lower: it leans less and takes the lock at 70 upright.
// The tractor (4) carries no load of its own and stays up; its trailer is what tips it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/Trucks/TruckCatalogue.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Trucks/CaminhaoMove.h"
#include "tests/support/TempDataFolder.h"

namespace content {
namespace {

using engine::GameObject;

constexpr float kFrame = 1.f / 50.f;
constexpr float kGravity = 9.81f;
constexpr int kTractor = 4;

class TruckBodyRoll : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::string error;
        catalogue = TruckCatalogue::load(TruckCatalogue::defaultFolder(), error);
        ASSERT_TRUE(catalogue) << error;
        for (int i = 0; i < 40; ++i) {
            GameObject& tile = world.createObject("Chao");
            tile.addComponent<engine::BoxCollider>().setSize({400.f, 1.f, 50.f});
            tile.transform().setLocalPosition({0, -0.5f, -50.f + 50.f * static_cast<float>(i)});
        }
        root = &world.instantiate(*catalogue->trucks()[static_cast<std::size_t>(GetParam())]->truckComplete);
        move = root->getComponent<game::CaminhaoMove>();
        body = root->getComponent<engine::Rigidbody>();
        move->Combustivel = 100.f;
        move->Destino = 1;  // loaded
        run(2.f);
        move->EngineOn = true;
        move->MarchaAtual = game::Marchas::Frente;
    }

    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame);
    }
    // Rolling along straight ahead at a shown `kmh`, under full throttle.
    void cruise(float kmh) {
        body->setVelocity(root->transform().forward() * (kmh / 4.f));
        move->ComandosMoveY = 1.f;
        run(0.3f);
    }
    // Degrees the body leans to its left (its right side up).
    float leanLeft() const { return glm::degrees(std::asin(std::clamp(root->transform().right().y, -1.f, 1.f))); }
    float noseUp() const { return glm::degrees(std::asin(std::clamp(root->transform().forward().y, -1.f, 1.f))); }
    // The lean, degrees, holding a shown 60 and steering right for a quarter g.
    float quarterGLean() {
        body->setVelocity(root->transform().forward() * 15.f);
        float lean = 0.f, sideways = 0.f;
        int samples = 0;
        for (float t = 0; t < 12.f; t += kFrame) {
            move->ComandosMoveY = std::clamp((60.f - move->Velocity) * 0.3f, 0.f, 1.f);
            const float a = glm::length(body->velocity()) * body->angularVelocity().y;
            move->ComandosMoveX = std::clamp(move->ComandosMoveX + (0.25f * kGravity - a) * 0.01f, -1.f, 1.f);
            world.frame(kFrame);
            if (t > 8.f) {
                lean += leanLeft();
                sideways += a;
                ++samples;
            }
        }
        EXPECT_NEAR(sideways / static_cast<float>(samples), 0.25f * kGravity, 0.1f);
        return lean / static_cast<float>(samples);
    }
    void unload() {
        move->Destino = 0;
        run(1.f);
    }
    // Full lock to the right for 5 s: whether it went over, and its largest lean.
    bool fullLockOverturns(float kmh, float& largestLean) {
        cruise(kmh);
        move->ComandosMoveX = 1.f;
        largestLean = 0.f;
        bool over = false;
        for (float t = 0; t < 5.f; t += kFrame) {
            world.frame(kFrame);
            largestLean = std::max(largestLean, leanLeft());
            over = over || root->transform().up().y < 0.5f;
        }
        return over;
    }

    boleia::testing::TempDataFolder folder;
    std::unique_ptr<TruckCatalogue> catalogue;
    engine::World world;
    GameObject* root = nullptr;
    game::CaminhaoMove* move = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_P(TruckBodyRoll, LeansThreeToSixDegreesOutOfASteadyQuarterGTurn) {
    EXPECT_NEAR(leanLeft(), 0.f, 0.5f) << "level at rest";
    const float lean = quarterGLean();
    EXPECT_GE(lean, 3.f) << "the body leans out of the turn, visibly";
    EXPECT_LE(lean, 6.f);
}

TEST_P(TruckBodyRoll, EmptyItLeansLessAndTakesAFullLockAtSeventyUpright) {
    unload();
    EXPECT_NEAR(leanLeft(), 0.f, 0.5f) << "level at rest";
    const float lean = quarterGLean();
    EXPECT_GE(lean, GetParam() == kTractor ? 3.f : 1.5f) << "the tractor's centre is the same either way";
    EXPECT_LE(lean, GetParam() == kTractor ? 6.f : 3.5f);
    move->ComandosMoveX = 0.f;
    float largest = 0.f;
    EXPECT_FALSE(fullLockOverturns(70.f, largest)) << "lean " << largest;
}

TEST_P(TruckBodyRoll, SuddenFullLockOverturnsItOnlyAboveSixtyFive) {
    float lean = 0.f;
    EXPECT_FALSE(fullLockOverturns(62.f, lean)) << "lean " << lean;
    EXPECT_GT(lean, 5.f) << "it leans hard";
    EXPECT_LT(lean, 25.f);
}

TEST_P(TruckBodyRoll, SuddenFullLockAtSeventyTurnsALoadedTruckOver) {
    float lean = 0.f;
    EXPECT_EQ(fullLockOverturns(70.f, lean), GetParam() != kTractor) << "lean " << lean;
}

TEST_P(TruckBodyRoll, NoseDipsUnderTheBrakeAndSettlesLevel) {
    cruise(60.f);
    EXPECT_GT(noseUp(), 0.f) << "the nose lifts under the throttle";
    move->ComandosMoveY = 0.f;
    move->Freiando(true);
    float dip = 0.f;
    for (float t = 0; t < 3.f; t += kFrame) {
        world.frame(kFrame);
        dip = std::max(dip, -noseUp());
    }
    EXPECT_GE(dip, 0.4f);
    EXPECT_LE(dip, 2.5f);
    run(4.f);
    EXPECT_NEAR(noseUp(), 0.f, 0.2f) << "stopped, it stands level";
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, TruckBodyRoll, ::testing::Range(0, 6));

}  // namespace
}  // namespace content
