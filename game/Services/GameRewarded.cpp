/*
 * Runs the cycle of one rewarded advert: initialize the service, load, show, then load again when
 * the advert closes or fails to open. One live component, Current, owns the advert, and the static
 * calls go through it. Load and reload callbacks hold a Ref to the component and do nothing once
 * it has gone.
 */
#include "game/Services/GameRewarded.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace game {

engine::Ref<GameRewarded> GameRewarded::Current;
const std::string GameRewarded::REWARDED_ID = BOLEIA_AD_REWARDED_ID;

void GameRewarded::awake() {
    // A second instance destroys its object and leaves Current alone; start and onDestroy compare
    // against Current so that a duplicate neither begins a cycle nor clears the reference.
    if (Current && Current.get() != this) {
        world().destroy(gameObject());
        return;
    }
    Current = engine::Ref<GameRewarded>(this);
}

void GameRewarded::start() {
    if (Current.get() == this) startRoutine(Iniciar());
}

void GameRewarded::onDestroy() {
    if (Current.get() == this) Current = nullptr;
}

// The platforms the game ships on, and the desktop build it is made and tested on.
bool GameRewarded::DeviceSupportAD() {
    const std::string platform = engine::Platform::name();
    return platform == "Android" || platform == "iOS" || platform == "Windows" || platform == "Linux";
}

bool GameRewarded::HasNetwork() { return engine::Platform::networkReachable(); }

engine::Routine GameRewarded::Iniciar() {
    if (!DeviceSupportAD()) co_return;
    engine::AdService::of(world()).initialize([] {});
    co_await engine::realSeconds(1.f);
    RequestAD();
}

void GameRewarded::RequestAD() {
    // With max_fail at 3, a count of 3 still permits a load and a count of 4 ends them. Waiting
    // for the network below does not count as a failure.
    if (falhas > max_fail || !DeviceSupportAD()) return;
    engine::AdService& service = engine::AdService::of(world());
    if (service.needsNetwork() && !HasNetwork()) {
        // Without a network, tries again a second later and repeats until one is reachable.
        invoke("RequestAD", 1.f, [this] { RequestAD(); });
        return;
    }
    if (rewarded) {
        rewarded->destroy();
        rewarded = nullptr;
    }
    engine::Ref<GameRewarded> self(this);
    service.loadRewarded(REWARDED_ID, [self](std::shared_ptr<engine::FullScreenAd> ad, const std::string& error) {
        if (!self) return;
        if (ad && error.empty()) {
            self->rewarded = ad;
            self->RegisterReloadHandler(*ad);
        } else {
            engine::Log::error("rewarded ad failed to load an ad with error : " + error);
            ++self->falhas;
        }
    });
}

void GameRewarded::RegisterReloadHandler(engine::FullScreenAd& ad) {
    engine::Ref<GameRewarded> self(this);
    // Both endings lead to RequestAD, which destroys the used advert before loading its successor.
    auto reload = [self] { if (self) self->RequestAD(); };
    ad.onClosed = reload;
    ad.onFailedToOpen = reload;
}

bool GameRewarded::CanShowAd() {
    const GameRewarded* current = Current.get();
    return current && current->rewarded && current->rewarded->canShow();
}

void GameRewarded::ShowRewardedAd(const std::function<void()>& act) {
    if (!CanShowAd()) return;
    // A separate shared pointer keeps this advert alive even if the reward callback causes
    // rewarded to be replaced.
    std::shared_ptr<engine::FullScreenAd> ad = Current->rewarded;
    // Exceptions from the reward are logged and stopped here, so the advert is shown even when
    // granting fails.
    try {
        act();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("reward failed: ") + e.what());
    } catch (...) {
        engine::Log::error("reward failed");
    }
    ad->show([] {});
}

}  // namespace game
