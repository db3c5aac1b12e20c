/*
 * Shifts a widget by the banner's height for as long as FirstAd reports the banner visible.
 */
#include "game/Services/EspacoBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Services/FirstAd.h"

namespace game {

void EspacoBanner::awake() {
    if (auto* rect = getComponent<engine::RectTransform>()) authored_ = rect->anchoredPosition;
}

void EspacoBanner::update() {
    auto* rect = getComponent<engine::RectTransform>();
    if (!rect) return;
    const FirstAd* ads = FirstAd::instance.get();
    const float inset = ads && ads->BannerVisivel() ? engine::BannerAd::kSize.y : 0.f;
    // Computed from the authored position, not the current one, so the shift does not add up:
    // authored y 100 with height 50 stays at 50 every frame.
    rect->anchoredPosition = {authored_.x, authored_.y - inset};
}

}  // namespace game
