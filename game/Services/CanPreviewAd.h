#pragma once
// An advert button: interactable exactly while a rewarded advert is ready; a press shows
// it and grants the reward of `tipo` as it starts. Readiness is polled every frame, not
// every physics step, so the button also wakes on the out-of-fuel panel, where time
// stands still.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/Services/RewardType.h"

namespace game {

class CanPreviewAd : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    RewardType tipo = RewardType::money;

    void RewardPlayer();

    void start() override;
    void update() override;
};

}  // namespace game
