/*
 * Exercises rewarded adverts from the load timing up to the button that grants a reward in the
 * driving scene. A load begins one second after the start and answers by the provider's mode; a
 * ready advert can be shown once, its reward is granted as it opens, and closing it starts the
 * next load. The component is reached through static calls on its current instance, so each test
 * builds its own world. The later tests check rewards by their effect on fuel, destination, scene
 * and money, both in memory and on disk.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "game/Services/CanPreviewAd.h"
#include "game/Services/GameRewarded.h"
#include "game/Services/Services.h"
#include "game/Trucks/Combustivel/CentralPostos.h"
#include "game/UI/ShowInfo.h"
#include "tests/game/Manager/DrivingScene.h"
#include "tests/game/Services/AdWorld.h"
#include "tests/support/TempDataFolder.h"

namespace {

using Mode = engine::DemoAdService::Mode;
using adstest::run;
using game::GameRewarded;
using game::RewardType;

// Declared in the order they are needed: the provider has its mode before the component is
// created, and the folder outlives the world.
struct RewardedWorld {
    boleia::testing::TempDataFolder folder;
    engine::World world;
    engine::DemoAdService& service;
    GameRewarded& rewarded;

    explicit RewardedWorld(Mode mode = Mode::Demo)
        : service(adstest::provider(world, mode)),
          rewarded(world.createObject("Services").addComponent<GameRewarded>()) {
        world.frame(adstest::kFrame);
    }
};

// Ready 1 s (the start's wait) plus 0.5 s (the load) after the start, and not before.
TEST(GameRewardedTest, AnAdvertIsReadyASecondAndAHalfAfterTheStart) {
    RewardedWorld ads;
    run(ads.world, 1.4);
    EXPECT_FALSE(GameRewarded::CanShowAd());
    run(ads.world, 0.15);
    EXPECT_TRUE(GameRewarded::CanShowAd());
    EXPECT_EQ(ads.rewarded.falhas, 0);
}

// The time includes the one second wait before the first load, so a Timeout case adds it to the
// provider's own delay.
struct FailingCase {
    const char* name;
    Mode mode;
    double after;  // seconds from the start
    int falhas;
};

class FailingProvider : public ::testing::TestWithParam<FailingCase> {};

// A load still waiting is not a failure: after 30 s with no answer the count is still 0.
TEST_P(FailingProvider, LeavesNoAdvertAndCountsOnlyTheLoadsThatAnswered) {
    RewardedWorld ads(GetParam().mode);
    run(ads.world, GetParam().after);
    EXPECT_FALSE(GameRewarded::CanShowAd());
    EXPECT_EQ(ads.rewarded.falhas, GetParam().falhas);
}

// Fail answers at 1 + 0.5 = 1.5 s, so 1.55 s sees one failure. Timeout answers at 1 + 8 = 9 s, so
// 8.9 s sees none and 9.05 s sees one.
INSTANTIATE_TEST_SUITE_P(GameRewardedTest, FailingProvider, ::testing::Values(
    FailingCase{"FailAnswersAfterHalfASecond", Mode::Fail, 1.55, 1},
    FailingCase{"NeverAnswers", Mode::Never, 30.0, 0},
    FailingCase{"TimeoutStillWaitingAtSevenSeconds", Mode::Timeout, 1.0 + 7.9, 0},
    FailingCase{"TimeoutAnswersAfterEightSeconds", Mode::Timeout, 1.0 + 8.05, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// More than three failed loads end the loading for the run; a failed load is not retried.
TEST(GameRewardedTest, AfterFourFailedLoadsRequestAdDoesNothing) {
    RewardedWorld ads(Mode::Fail);
    run(ads.world, 1.6);
    ASSERT_EQ(ads.rewarded.falhas, 1);
    run(ads.world, 5.0);
    EXPECT_EQ(ads.rewarded.falhas, 1);  // no retry of its own
    // With three failures a request still goes out, as three is not more than three, and makes the
    // fourth. From then on requests are ignored and the count stays at 4. Each 0.6 s run covers
    // the half second a failed load takes.
    for (int expected : {2, 3, 4, 4, 4}) {
        ads.rewarded.RequestAD();
        run(ads.world, 0.6);
        EXPECT_EQ(ads.rewarded.falhas, expected);
    }
    ads.service.setMode(Mode::Demo);  // the service comes back; the game no longer asks
    ads.rewarded.RequestAD();
    run(ads.world, 0.6);
    EXPECT_FALSE(GameRewarded::CanShowAd());
}

TEST(GameRewardedTest, TheRewardComesAsTheAdvertOpensAndAClosedAdvertLoadsTheNext) {
    RewardedWorld ads;
    int granted = 0;
    // With nothing loaded the callback is dropped, not kept for later: the count is still 1 at the
    // end, after another advert has loaded.
    GameRewarded::ShowRewardedAd([&] { ++granted; });
    EXPECT_EQ(granted, 0);  // nothing ready: no reward, no advert
    EXPECT_FALSE(ads.service.showing());
    run(ads.world, 1.6);
    GameRewarded::ShowRewardedAd([&] { ++granted; });
    EXPECT_EQ(granted, 1);
    ASSERT_TRUE(ads.service.showing());
    EXPECT_TRUE(ads.service.showing()->rewarded);
    EXPECT_FALSE(GameRewarded::CanShowAd());  // one showing per advert
    run(ads.world, 2.0);
    // 5 s less the 2 s run leaves 3 s; the tolerance allows for one frame of 1/60 s, about 0.017
    // s.
    EXPECT_NEAR(ads.service.showing()->remaining, 3.f, 0.02f);  // a 5 s countdown
    ads.service.close();                     // early: the reward stays
    // The next load starts at the close without the one second wait of the start, so it is ready
    // between 0.45 and 0.55 s.
    run(ads.world, 0.45);
    EXPECT_FALSE(GameRewarded::CanShowAd());
    run(ads.world, 0.1);
    EXPECT_TRUE(GameRewarded::CanShowAd());
    EXPECT_EQ(granted, 1);
}

TEST(GameRewardedTest, AFailingRewardIsSwallowedAndTheAdvertStillShows) {
    RewardedWorld ads;
    run(ads.world, 1.6);
    // The exception must not leave ShowRewardedAd, or the test would end here, and the advert must
    // open in spite of it.
    GameRewarded::ShowRewardedAd([] { throw std::runtime_error("sem painel"); });
    EXPECT_TRUE(ads.service.showing());
}

TEST(GameRewardedTest, ASecondOneDestroysItsOwnObjectAndTheFirstStaysCurrent) {
    RewardedWorld ads;
    engine::GameObject& second = ads.world.createObject("Outro");
    second.addComponent<GameRewarded>();
    ads.world.frame(adstest::kFrame);
    EXPECT_EQ(GameRewarded::Current.get(), &ads.rewarded);
    EXPECT_EQ(ads.world.find("Outro", true), nullptr);
}

TEST(ServicesTest, MakesTheGameStoreAndStaysAcrossLoadsAlone) {
    boleia::testing::TempDataFolder folder;
    engine::World world;
    // The builder runs on each load of the scene, so loading it twice makes a second Services
    // object beside the one that persists.
    world.scenes().registerScene("A", 0, [](engine::World& w) { w.createObject("Services").addComponent<game::Services>(); });
    world.scenes().loadScene("A");
    world.frame(adstest::kFrame);
    // The test writes no store itself, so the file shows that Services made it.
    EXPECT_TRUE(std::filesystem::exists(game::GameDatabase::filePath()));
    const game::Services* first = game::Services::instance.get();
    ASSERT_NE(first, nullptr);
    world.scenes().loadScene("A");  // the scene again brings a second one
    world.frame(adstest::kFrame);
    world.frame(adstest::kFrame);
    EXPECT_EQ(game::Services::instance.get(), first);
    int count = 0;
    // Counts across the whole world, since a duplicate could survive without becoming the current
    // instance.
    for (engine::GameObject* object : world.allObjects(true)) count += object->getComponent<game::Services>() != nullptr;
    EXPECT_EQ(count, 1);
}

// The advert button in the driving scene, over the manager's real tows.
struct ButtonScene {
    managertest::DrivingScene scene{std::nullopt};
    engine::DemoAdService& service = adstest::provider(scene.world, Mode::Demo);
    engine::Button* button = nullptr;
    game::CanPreviewAd* advert = nullptr;

    // The button and reward type are set before the first frame runs, so the component has them
    // when it starts. The station board is optional because the fuel reward depends on it.
    explicit ButtonScene(RewardType tipo, bool stationBoard = false) {
        if (stationBoard) scene.world.createObject("Posto").addComponent<game::CentralPostos>();
        engine::GameObject& services = scene.world.createObject("Services");
        services.addComponent<game::Services>();
        services.addComponent<GameRewarded>();
        engine::GameObject& object = scene.world.createObject("BotaoAnuncio");
        button = &object.addComponent<engine::Button>();
        advert = &object.addComponent<game::CanPreviewAd>();
        advert->button = button;
        advert->tipo = tipo;
        scene.frame();
    }
    // Reads the store held in memory by the money display. The key must exist, as the result of
    // find is dereferenced unchecked.
    std::int32_t money() const { return *game::ShowInfo::instance->gameData.data.find("Money"); }
};

TEST(CanPreviewAdTest, TheButtonIsDisabledUntilAnAdvertLoadsAndAgainWhileTheNextLoads) {
    ButtonScene ads(RewardType::money);
    run(ads.scene.world, 1.4);
    EXPECT_FALSE(ads.button->interactable());
    run(ads.scene.world, 0.2);
    EXPECT_TRUE(ads.button->interactable());
    // The press uses up the loaded advert, so the button goes dead until the advert is closed and
    // the next load ends.
    ads.advert->button->onClick.invoke();
    ads.scene.frame();
    EXPECT_FALSE(ads.button->interactable());
    ads.service.close();
    run(ads.scene.world, 0.6);
    EXPECT_TRUE(ads.button->interactable());
}

TEST(CanPreviewAdTest, APressWhileDisabledGrantsNothing) {
    ButtonScene ads(RewardType::towTruck);
    ads.scene.move().Combustivel = 0.f;
    // The event is raised directly and not by a tap, so the refusal has to come from the handler
    // and not from the disabled button.
    ads.button->onClick.invoke();
    ads.scene.frames(10);
    EXPECT_FLOAT_EQ(ads.scene.move().Combustivel, 0.f);
    EXPECT_EQ(ads.scene.scenes().front(), "Principal");
    EXPECT_FALSE(ads.service.showing());
}

enum class Effect { None, Tow, FullTank };

// The effect is what the press should do to the truck; stationBoard says whether a filling station
// exists in the scene.
struct RewardCase {
    const char* name;
    RewardType tipo;
    bool stationBoard;
    Effect effect;
};

class Rewards : public ::testing::TestWithParam<RewardCase> {};

// Each reward the driving scene has grants exactly itself and charges nothing; the
// rewards of panels this scene lacks grant nothing. Every press shows the advert.
TEST_P(Rewards, GrantExactlyTheirRewardAndChargeNothing) {
    ButtonScene ads(GetParam().tipo, GetParam().stationBoard);
    // An empty tank with a capacity of 300 keeps the outcomes apart: 40 after a tow, 300 after a
    // fill, 0 when nothing is granted. The destination is set so that a tow that lost it would
    // show.
    ads.scene.move().Combustivel = 0.f;
    ads.scene.move().Capacidade = 300;
    ads.scene.move().Destino = 2;
    const std::int32_t before = ads.money();
    run(ads.scene.world, 1.6);
    ads.button->onClick.invoke();
    EXPECT_TRUE(ads.service.showing());
    EXPECT_EQ(ads.money(), before);
    const Effect effect = GetParam().effect;
    // The tow stores the 40 in the truck's saved record at the press, before the scene changes.
    // The frames below bring the truck back, and its tank is checked again.
    if (effect == Effect::Tow) EXPECT_FLOAT_EQ(game::PartesDatabase::LoadParts(0)->fuel, 40.f);
    ads.scene.frames(10);
    EXPECT_FLOAT_EQ(ads.scene.move().Combustivel, effect == Effect::Tow ? 40.f : effect == Effect::FullTank ? 300.f : 0.f);
    EXPECT_EQ(ads.scene.move().Destino, 2);
    // Only the tow reloads the scene; anything else leaves Principal and its region.
    EXPECT_EQ(ads.scene.scenes().size(), 2u);
    // The station was added by hand and is not part of the scene's own content, so a reload
    // removes it. Finding it still there shows that no reload took place.
    EXPECT_EQ(ads.scene.world.find("Posto") != nullptr, GetParam().stationBoard && effect != Effect::Tow);
    EXPECT_EQ(*game::GameDatabase::LoadGame().data.find("Money"), before);
}

// Money and colour run with a station present, so their lack of effect isn't owed to a missing
// board; fuel runs both ways because the board decides its result.
INSTANTIATE_TEST_SUITE_P(CanPreviewAdTest, Rewards, ::testing::Values(
    RewardCase{"TowTruckTowsFreeWithFortyInTheTank", RewardType::towTruck, false, Effect::Tow},
    RewardCase{"FuelFillsTheTankAtAStation", RewardType::fuel, true, Effect::FullTank},
    RewardCase{"FuelWithNoStationBoardGrantsNothing", RewardType::fuel, false, Effect::None},
    RewardCase{"MoneyGrantsNothing", RewardType::money, true, Effect::None},
    RewardCase{"ColorWithNoPaintShopGrantsNothing", RewardType::color, true, Effect::None},
    RewardCase{"PartWithNoPartsShopGrantsNothing", RewardType::part, false, Effect::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
