#pragma once
#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

namespace game {

// The loading screen's bar: the scene load reports no progress, so it sweeps to show
// that the game is working, on real time so a stopped clock cannot freeze it.
class LoadingBar : public engine::Component {
public:
    float period = 1.2f;  // seconds per sweep

    void update() override;
};

}  // namespace game
