/*
 * Fills the bar by the fraction of the current sweep.
 */
#include "game/Manager/LoadingBar.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UiImage.h"

namespace game {

void LoadingBar::update() {
    if (auto* bar = getComponent<engine::UiImage>()) {
        const double t = world().time().unscaledTime() / period;
        // With period 1.2, 3 s give t = 2.5: half full.
        bar->fillAmount = static_cast<float>(t - std::floor(t));
    }
}

}  // namespace game
