#pragma once
#include "game/Services/RewardType.h"

namespace game {

// A shop panel that an advert button can pay for: CanPreviewAd grants its reward through
// the live panel of that kind in the scene, so the shops need not be known here.
class PainelPremiado {
public:
    virtual ~PainelPremiado() = default;
    virtual RewardType premio() const = 0;
    // Records what is on offer as if it had been paid for.
    virtual void Premiar() = 0;
};

}  // namespace game
