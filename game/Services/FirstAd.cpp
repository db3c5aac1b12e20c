/*
 * Holds one banner and one interstitial and drives both through the advert service. The
 * interstitial arrives later through a load callback, so the pointer is null until then and ShowAd
 * has to test it. The banner object outlives hiding and is dropped only by DestroyBanner.
 */
#include "game/Services/FirstAd.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

engine::Ref<FirstAd> FirstAd::instance;

void FirstAd::awake() { instance = engine::Ref<FirstAd>(this); }

void FirstAd::start() { RequestInterAdMob(); }

void FirstAd::RequestInterAdMob() {
    if (interstitial) {
        interstitial->destroy();
        interstitial = nullptr;
    }
    engine::Log::info("Loading the interstitial ad.");
    // The load may finish after this component is gone; the callback tests this reference before
    // storing the advert.
    engine::Ref<FirstAd> self(this);
    engine::AdService::of(world()).loadInterstitial(
        interAndroidId, [self](std::shared_ptr<engine::FullScreenAd> ad, const std::string& error) {
            // On failure the interstitial stays null; the next ShowAd requests another.
            if (!ad || !error.empty()) {
                engine::Log::error("interstitial ad failed to load an ad with error : " + error);
                return;
            }
            engine::Log::info("Interstitial ad loaded with response : " + ad->responseInfo());
            if (self) self->interstitial = ad;
        });
}

void FirstAd::CreateBannerView() {
    engine::Log::info("Creating banner view");
    if (bannerView) DestroyBanner();
    bannerView = engine::AdService::of(world()).createBanner(bannerAndroidId);
    engine::Log::info("Loading banner ad.");
    bannerView->load();
}

void FirstAd::DestroyBanner() {
    if (!bannerView) return;
    engine::Log::info("Destroying banner view.");
    bannerView->destroy();
    bannerView = nullptr;
}

void FirstAd::RequestBannerAdMob() {
    if (!bannerView) {
        // CreateBannerView already loads the banner it makes, so returning here avoids a second
        // load.
        CreateBannerView();
        return;
    }
    engine::Log::info("Loading banner ad.");
    bannerView->load();
}

void FirstAd::ShowBanner() {
    if (bannerView) bannerView->show();
    else RequestBannerAdMob();
}

void FirstAd::HideBanner() {
    if (bannerView) bannerView->hide();
}

void FirstAd::ShowAd() {
    if (interstitial && interstitial->canShow()) {
        engine::Log::info("Exibiu (Inter) AdMob");
        interstitial->show([] {});
    }
    // Runs whether or not an advert was shown, so a call that found none ready also starts a fresh
    // load.
    RequestInterAdMob();
}

}  // namespace game
