#pragma once
// The mobile advertising service as the game uses it: rewarded and interstitial adverts
// loaded for an ad unit, shown full screen, and a banner at the top of the screen. Every
// callback and event reaches the game on the main thread, inside a frame, so handlers may
// change the game's state and start timers. The world's provider is the demo one, which
// needs no network and shows the game's own house adverts.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Types.h"

namespace engine {

class World;

// An interstitial or rewarded advert, once loaded.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // Loaded, not yet shown and not destroyed.
    virtual bool canShow() const = 0;
    // `onReward` runs when the player has earned the reward (a rewarded advert only).
    virtual void show(std::function<void()> onReward) = 0;
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;

    std::function<void()> onClosed;        // its full-screen content closed
    std::function<void()> onFailedToOpen;  // show() could not put it on the screen
};

// The standard-size banner at the top of the screen; once loaded it shows until hidden.
class BannerAd {
public:
    // Reference pixels (1920x1080 layout): the strip the interface keeps free under it.
    static constexpr Vec2 kSize{960.f, 120.f};

    virtual ~BannerAd() = default;
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    // On the screen now: loaded, shown and not destroyed.
    virtual bool visible() const = 0;
};

class AdService {
public:
    // The advert, or none and why.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdService() = default;
    virtual void initialize(std::function<void()> done) = 0;
    virtual void loadRewarded(const std::string& unitId, LoadCallback done) = 0;
    virtual void loadInterstitial(const std::string& unitId, LoadCallback done) = 0;
    virtual std::shared_ptr<BannerAd> createBanner(const std::string& unitId) = 0;
    // Whether loads need the internet; the house adverts do not.
    virtual bool needsNetwork() const = 0;

    static AdService& of(World& world);
};

}  // namespace engine
