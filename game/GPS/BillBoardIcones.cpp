/*
 * Gives the icons one shared rotation, set against the camera's view, and scales icons and markers
 * by one shared factor.
 */
#include "game/GPS/BillBoardIcones.h"

#include <algorithm>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"

namespace game {

void BillBoardIcones::GirarIcones() {
    if (!cameraMinimapa) return;
    const engine::Transform& camera = cameraMinimapa->transform();
    const engine::Quat facing = engine::lookRotation(-camera.forward(), camera.up());
    const engine::Camera* view = cameraMinimapa->getComponent<engine::Camera>();
    float grow = 1.f;
    // A view of size 400 with a reference of 100 gives 4; a size of 50 would give 0.5 but is held
    // at 1.
    if (view && view->orthographic() && tamanhoReferencia > 0.f)
        grow = std::max(1.f, view->orthographicSize() / tamanhoReferencia);
    for (const auto& icone : icones)
        if (icone) {
            icone->transform().setRotation(facing);
            icone->transform().setLocalScale(engine::Vec3(grow));
        }
    for (const auto& marcador : marcadores)
        if (marcador) marcador->transform().setLocalScale(engine::Vec3(grow));
}

}  // namespace game
