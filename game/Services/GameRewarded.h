#pragma once
// Keeps one rewarded advert loaded and shows it on request. The reward is granted as the
// advert starts to show, so closing it early takes nothing back. A failed load is
// counted and not retried; once more than max_fail loads have failed no more are tried
// this run. A closed advert, or one that failed to open, loads the next.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/AdService.h"

namespace game {

class GameRewarded : public engine::Component {
public:
    std::shared_ptr<engine::FullScreenAd> rewarded;
    static engine::Ref<GameRewarded> Current;
    static const std::string REWARDED_ID;
    std::uint8_t falhas = 0;
    std::uint8_t max_fail = 3;

    static bool DeviceSupportAD();
    static bool HasNetwork();
    void RequestAD();
    void RegisterReloadHandler(engine::FullScreenAd& ad);
    static bool CanShowAd();
    static void ShowRewardedAd(const std::function<void()>& act);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine Iniciar();
};

}  // namespace game
