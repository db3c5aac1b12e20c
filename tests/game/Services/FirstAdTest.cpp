/*
 * Runs the banner and interstitial component against the demo advertising provider, first in a
 * bare world, then through a tow in the driving scene and in the HUD. The provider's mode is set
 * before the component is added, because loads run on the world's clock and tests step that clock
 * to just before or after an answer. Visibility is read mostly from the provider, so what counts
 * is what the player would see. Two tests leave the component out and check that the game carries
 * on without adverts.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/Services/EspacoBanner.h"
#include "game/Services/FirstAd.h"
#include "game/Services/Services.h"
#include "tests/game/Manager/DrivingScene.h"
#include "tests/game/Services/AdWorld.h"
#include "tests/game/UI/HudScene.h"
#include "tests/support/TempDataFolder.h"

namespace {

using Mode = engine::DemoAdService::Mode;
using adstest::run;
using game::FirstAd;

// Member order matters: the references are bound from the world, so it comes before them, and the
// provider gets its mode before the component exists. The folder is declared first so that it
// outlives the world.
struct BannerWorld {
    boleia::testing::TempDataFolder folder;
    engine::World world;
    engine::DemoAdService& service;
    FirstAd& ads;

    explicit BannerWorld(Mode mode = Mode::Demo)
        : service(adstest::provider(world, mode)), ads(world.createObject("Anuncios").addComponent<FirstAd>()) {
        world.frame(adstest::kFrame);
    }
};

TEST(FirstAdTest, TheFirstShowBannerMakesLoadsAndShowsItAndHideBeforeThatDoesNothing) {
    BannerWorld w;
    w.ads.HideBanner();
    EXPECT_EQ(w.ads.bannerView, nullptr);
    w.ads.ShowBanner();
    ASSERT_NE(w.ads.bannerView, nullptr);
    // The banner takes half a second to load: 0.45 s is too early, and the next 0.1 s passes it.
    run(w.world, 0.45);
    EXPECT_FALSE(w.service.bannerVisible());
    run(w.world, 0.1);
    EXPECT_TRUE(w.service.bannerVisible());
    const auto banner = w.ads.bannerView;
    w.ads.HideBanner();
    EXPECT_FALSE(w.service.bannerVisible());
    w.ads.ShowBanner();  // only shows the one there is
    EXPECT_EQ(w.ads.bannerView, banner);
    EXPECT_TRUE(w.service.bannerVisible());
}

TEST(FirstAdTest, ShowAdTwiceInARowShowsAtMostOneInterstitial) {
    BannerWorld w;
    w.ads.ShowAd();  // still loading: nothing shows, a new load starts
    EXPECT_FALSE(w.service.showing());
    // Counted from the ShowAd above, which started a new load.
    run(w.world, 0.55);
    w.ads.ShowAd();
    ASSERT_TRUE(w.service.showing());
    EXPECT_FALSE(w.service.showing()->rewarded);
    w.service.close();
    w.ads.ShowAd();  // the next one is still loading
    EXPECT_FALSE(w.service.showing());
}

TEST(FirstAdTest, AFailingServiceLeavesNoBannerAndNoInterstitial) {
    BannerWorld w(Mode::Fail);
    w.ads.ShowBanner();
    run(w.world, 2.0);
    w.ads.ShowAd();
    EXPECT_FALSE(w.service.bannerVisible());
    EXPECT_FALSE(w.service.showing());
    EXPECT_EQ(w.ads.interstitial, nullptr);
}

// The persistent services object as the menu brings it, then a tow's trip through the
// loading scene back into the driving scene, where the truck is placed again.
struct TowedScene {
    managertest::DrivingScene scene{std::nullopt};
    engine::DemoAdService& service = adstest::provider(scene.world, Mode::Demo);

    // The component sits on the same object as Services, which stays across scene loads, so it is
    // still there when the truck is placed again.
    explicit TowedScene(bool withAds) {
        if (withAds) {
            engine::GameObject& services = scene.world.createObject("Services");
            services.addComponent<game::Services>();
            services.addComponent<FirstAd>();
        }
        run(scene.world, 0.6);  // the first interstitial has loaded
        scene.manager().ChamarReboqueCombustivel(false);
    }
};

TEST(FirstAdTest, PlacingTheTruckShowsTheInterstitialAndThenTheBannerHiddenWhileLoading) {
    TowedScene towed(true);
    bool sawLoading = false;
    // Waits at most 12 frames for the loading scene to come and go, so a tow that gets stuck fails
    // the assertion below instead of hanging.
    for (int i = 0; i < 12 && !(sawLoading && towed.scene.scenes().front() == "Principal"); ++i) {
        towed.scene.frame();
        if (towed.scene.scenes().front() == "Loading") {
            sawLoading = true;
            EXPECT_FALSE(towed.service.bannerVisible());
            EXPECT_FALSE(towed.service.showing());
        }
    }
    ASSERT_TRUE(sawLoading);
    towed.scene.frames(3);
    ASSERT_TRUE(towed.service.showing());
    EXPECT_FALSE(towed.service.showing()->rewarded);
    // The banner needs its own half second of loading.
    run(towed.scene.world, 0.6);
    EXPECT_TRUE(towed.service.bannerVisible());
}

TEST(FirstAdTest, WithNoFirstAdLiveTheTruckIsPlacedWithNoAdvert) {
    TowedScene towed(false);
    towed.scene.frames(10);
    EXPECT_EQ(towed.scene.scenes().front(), "Principal");
    EXPECT_TRUE(towed.scene.move().gameObject().activeSelf());
    EXPECT_FALSE(towed.service.showing());
    EXPECT_FALSE(towed.service.bannerVisible());
}

// The HUD's pause hides the banner and the way back to driving shows it; a widget under
// the banner's strip steps down by its height while it shows.
TEST(FirstAdTest, ThePausePanelHidesTheBannerAndDrivingShowsItWithTheTopRowBelowIt) {
    boleia::testing::HudScene scene;
    adstest::provider(scene.world, Mode::Demo);
    auto& ads = scene.world.createObject("Anuncios").addComponent<FirstAd>();
    engine::GameObject& row = scene.object("Velocidade");
    auto& rect = *row.getComponent<engine::RectTransform>();
    // Taken before the spacing component is added, while the row is still where the scene put it.
    const engine::Vec2 authored = rect.anchoredPosition;
    row.addComponent<game::EspacoBanner>();
    scene.frame();
    ads.ShowBanner();
    scene.run(0.6f);
    ASSERT_TRUE(ads.BannerVisivel());
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, authored.y - 120.f);
    scene.tap("Pausar");
    scene.frame();
    EXPECT_FALSE(ads.BannerVisivel());
    // The banner is already loaded, so one frame is enough to bring it back; no loading time is
    // needed.
    scene.hud().Pausar(false);
    scene.frame();
    EXPECT_TRUE(ads.BannerVisivel());
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, authored.y - 120.f);
}

TEST(FirstAdTest, PausingWithNoFirstAdLiveOnlyPauses) {
    boleia::testing::HudScene scene;
    scene.tap("Pausar");
    scene.frame();
    EXPECT_TRUE(scene.hud().Pausado);
    // Pausing must not bring the advertising provider into being.
    EXPECT_EQ(scene.world.findModule<engine::DemoAdService>(), nullptr);
}

}  // namespace
