#include <gtest/gtest.h>

#include "game/Fretes/CentralCargas.h"
#include "game/Services/FirstAd.h"
#include "tests/game/Fretes/FreightScene.h"
#include "tests/game/Services/AdWorld.h"

namespace {

// The board hides the banner while it covers the screen, and a delivery ends with the
// interstitial as the board opens again.
TEST(FreightAdsTest, TheBoardHidesTheBannerAndADeliveryShowsTheInterstitial) {
    fretestest::FreightScene scene;
    auto& service = adstest::provider(scene.world, engine::DemoAdService::Mode::Demo);
    auto& ads = scene.world.createObject("Anuncios").addComponent<game::FirstAd>();
    scene.frames(1);
    ads.ShowBanner();
    scene.run(0.6f);
    ASSERT_TRUE(service.bannerVisible());

    scene.enter(1);
    EXPECT_FALSE(service.bannerVisible());
    scene.board->Missao(0);  // to depot 2; the board closes
    EXPECT_TRUE(service.bannerVisible());
    scene.run(1.5f);
    ads.HideBanner();
    scene.leave(1);
    EXPECT_TRUE(service.bannerVisible()) << "leaving a depot shows it";

    scene.enter(2);
    EXPECT_FALSE(service.showing());
    scene.run(1.1f);  // the fade, then the board again
    EXPECT_TRUE(scene.board->CanvasMissoes->activeSelf());
    ASSERT_TRUE(service.showing());
    EXPECT_FALSE(service.showing()->rewarded);
    EXPECT_FALSE(service.bannerVisible());
}

}  // namespace
