#pragma once
// On a HUD widget under the banner's strip: moves it down by the banner's height while the
// banner is on the screen, and back when it goes, so no control sits under the banner.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace game {

class EspacoBanner : public engine::Component {
public:
    void awake() override;
    void update() override;

private:
    engine::Vec2 authored_{0.f};  // where the scene put it, reference px
};

}  // namespace game
