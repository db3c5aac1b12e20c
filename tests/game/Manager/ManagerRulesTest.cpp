// What the driving scene manager carries across a save and a tow, and what each tow
// costs, through the money display as the player sees it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "tests/game/Manager/DrivingScene.h"

namespace {

using engine::Vec3;
using game::PartsData;
using managertest::DrivingScene;
using managertest::recordAt;

TEST(ManagerRecord, TheTrailerPayAndLastDepotComeBackAndAreSavedAgain) {
    PartsData record = recordAt({5, 2, 7}, engine::kIdentity, 5);
    record.var = 2, record.lucro = 900, record.lastPlace = 2, record.destino = 3;
    DrivingScene scene(record);
    // Three frames let the scene start and take the record in before the fields are read.
    scene.frames(3);
    EXPECT_EQ(scene.move().varCarreta, 2);
    EXPECT_EQ(scene.move().Lucro, 900);
    EXPECT_EQ(scene.move().UltimoLugar, 2);
    EXPECT_EQ(scene.move().Destino, 3);

    // Each of the four values differs from the one loaded (2 to 1, 900 to 4500, 2 to 3, 3 to 1),
    // so a Save that wrote the old record back would fail on every line below.
    scene.move().varCarreta = 1, scene.move().Lucro = 4500, scene.move().UltimoLugar = 3, scene.move().Destino = 1;
    scene.manager().Save();
    // The record is copied out through the returned pointer with no null check, so this line
    // relies on Save having left a record in slot 0.
    const PartsData saved = *game::PartesDatabase::LoadParts(0);
    EXPECT_EQ(saved.var, 1);
    EXPECT_EQ(saved.lucro, 4500);
    EXPECT_EQ(saved.lastPlace, 3);
    EXPECT_EQ(saved.destino, 1);
}

struct FeeCase {
    const char* name;
    std::function<void(game::GameManager&)> tow;
    int fee;
};

// GoogleTest finds this overload by argument lookup, so it must stay in the namespace of FeeCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const FeeCase& c, std::ostream* os) { *os << c.name; }

class TowFees : public ::testing::TestWithParam<FeeCase> {};

TEST_P(TowFees, EachTowChargesItsFeeWithItsNotice) {
    DrivingScene scene(recordAt({5, 2, 7}, engine::kIdentity));
    scene.frames(3);
    // Read after the opening frames and just before the tow, so the difference measured below is
    // the tow's alone.
    const int before = game::GameDatabase::LoadGame().GetKey("Money");
    // No frame runs between the tow and the reading of this label, so the notice has to be set
    // within the tow call itself.
    const engine::Label& display = *scene.world.find("Dinheiro")->getComponent<engine::Label>();
    GetParam().tow(scene.manager());
    EXPECT_EQ(game::GameDatabase::LoadGame().GetKey("Money"), before - GetParam().fee);
    if (GetParam().fee != 0)
        EXPECT_EQ(display.text, "Reboque acionado");
    else
        EXPECT_EQ(display.text, std::to_string(before)) << "no notice for the advert's tow";
}

// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores; a name with a space would be rejected.
INSTANTIATE_TEST_SUITE_P(
    Manager, TowFees,
    ::testing::Values(FeeCase{"PaidTow", [](game::GameManager& m) { m.ChamarReboque(); }, 2000},
                      FeeCase{"PaidFuelTow", [](game::GameManager& m) { m.ChamarReboqueCombustivel(true); }, 3000},
                      FeeCase{"AdvertFuelTow", [](game::GameManager& m) { m.ChamarReboqueCombustivel(false); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls `call` from its update, once: where a HUD button's tow happens in a frame.
struct InUpdate : engine::Component {
    std::function<void()> call;
    void update() override {
        // The member is emptied before the call runs, so later frames find nothing to call and the
        // tow happens a single time.
        if (auto c = std::exchange(call, nullptr)) c();
    }
};

class TowSave : public ::testing::TestWithParam<FeeCase> {};

TEST_P(TowSave, NoPeriodicSaveOverwritesTheDropOffPoint) {
    DrivingScene scene(recordAt({5, 2, 7}, engine::kIdentity));
    scene.frames(10 * 60 - 1);  // the next frame is the one of the periodic save
    scene.move().UltimoLugar = 3;  // the drop-off point at (30, 1, 30)
    // x = 40 is neither the start (5) nor the drop-off (30), so the saved posX tells which
    // position was written.
    scene.body().setPosition({40, 2, 7});
    auto& button = scene.world.createObject("Botao").addComponent<InUpdate>();
    button.call = [&] { GetParam().tow(scene.manager()); };
    // The first pass holds the tow and the periodic save in one frame; the next two catch a save
    // that writes the old position a little later.
    for (int i = 0; i < 3; ++i) {
        scene.frame();
        ASSERT_FLOAT_EQ(game::PartesDatabase::LoadParts(0)->posX, 30.f) << "frame " << i << " after the tow";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Manager, TowSave,
    ::testing::Values(FeeCase{"PaidTow", [](game::GameManager& m) { m.ChamarReboque(); }, 2000},
                      FeeCase{"FuelTow", [](game::GameManager& m) { m.ChamarReboqueCombustivel(false); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManagerFade, TheFadeRunsOnItsTriggerAndItsScreenGoesTwoSecondsLater) {
    DrivingScene scene(recordAt({5, 2, 7}, engine::kIdentity));
    scene.frames(3);
    engine::GameObject& screen = *scene.manager().fadeOutScreen;
    const engine::Animator& fade = *screen.getComponentInChildren<engine::Animator>();
    scene.manager().FadeOut();
    scene.frame();
    EXPECT_TRUE(fade.isInState("Escurecendo"));
    // With the frame above this makes 117 frames at 60 a second, and the 6 below make 123, so the
    // two checks stand on either side of the two-second mark without depending on the exact frame.
    scene.frames(116);  // 1.95 s
    EXPECT_TRUE(screen.activeSelf());
    scene.frames(6);  // 2.05 s
    EXPECT_FALSE(screen.activeSelf());
}

}  // namespace
