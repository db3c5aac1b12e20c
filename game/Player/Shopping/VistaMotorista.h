#pragma once
// On the accessory shop's panel: while the shop is open, its close camera on the shown
// driver draws over the showroom's, so each accessory tried on can be seen.
#include "engine/core/Component.h"

namespace game {

class VistaMotorista : public engine::Component {
public:
    engine::Ref<engine::GameObject> camera;  // inactive while the shop is closed

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
