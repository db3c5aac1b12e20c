#pragma once
// The banner at the top of the screen and the interstitial. The banner is made on its
// first ShowBanner and only shown and hidden after that; the interstitial is loaded at
// start and after every ShowAd, so two ShowAd in a row show at most one. Callers reach
// it through `instance` and skip the call when none is live.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/AdService.h"

namespace game {

class FirstAd : public engine::Component {
public:
    static engine::Ref<FirstAd> instance;
    std::shared_ptr<engine::BannerAd> bannerView;
    std::shared_ptr<engine::FullScreenAd> interstitial;
    std::string bannerAndroidId = BOLEIA_AD_BANNER_ID;
    std::string bannerIOSId = BOLEIA_AD_BANNER_ID;
    std::string interAndroidId = BOLEIA_AD_INTERSTITIAL_ID;
    std::string interIOSId = BOLEIA_AD_INTERSTITIAL_ID;

    void RequestInterAdMob();
    void CreateBannerView();
    void DestroyBanner();
    void RequestBannerAdMob();
    void ShowBanner();
    void HideBanner();
    void ShowAd();
    // The banner is on the screen now.
    bool BannerVisivel() const { return bannerView && bannerView->visible(); }

    void awake() override;
    void start() override;
};

}  // namespace game
