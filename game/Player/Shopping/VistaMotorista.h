#pragma once
// On the accessory shop's panel: while the shop is open, its close camera on the shown
// driver draws over the showroom's, so each accessory tried on can be seen, and the
// driver turns on his stand to face it; he turns back as the shop closes.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace game {

class VistaMotorista : public engine::Component {
public:
    engine::Ref<engine::GameObject> camera;     // inactive while the shop is closed
    engine::Ref<engine::GameObject> motorista;  // the driver's stand
    float giro = 0.f;                           // degrees he turns, towards his right

    void onEnable() override;
    void onDisable() override;

private:
    engine::Quat standing_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace game
