#include "game/GPS/BillBoardIcones.h"

#include "engine/math/Rotation.h"

namespace game {

void BillBoardIcones::GirarIcones() {
    if (!cameraMinimapa) return;
    const engine::Transform& camera = cameraMinimapa->transform();
    const engine::Quat facing = engine::lookRotation(-camera.forward(), camera.up());
    for (const auto& icone : icones)
        if (icone) icone->transform().setRotation(facing);
}

}  // namespace game
