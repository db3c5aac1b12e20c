/*
 * Renders a rear view into a texture shared by the camera and the HUD image. awake sets up that
 * link, then lateUpdate places the camera from the current truck's pose and switches it on for one
 * frame in `intervalo`.
 */
#include "game/Cameras/Retrovisor.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

void Retrovisor::awake() {
    auto texture = std::make_shared<engine::RenderTexture>(largura, altura, "retrovisor");
    if (imagem) imagem->texture = texture;
    if (engine::Camera* view = camera.get()) {
        view->setTargetTexture(texture);
        view->setFieldOfView(campoDeVisao);
        view->setFarClipPlane(alcance);
        view->setCullingMask(camadas);
    }
}

void Retrovisor::onDisable() {
    // The camera is a separate object, so hiding the mirror would not stop it drawing.
    if (camera) camera->setEnabled(false);
}

void Retrovisor::lateUpdate() {
    engine::Camera* view = camera.get();
    const GameManager* manager = GameManager::instance.get();
    const CaminhaoMove* truck = manager ? manager->currentCaminhaoMove.get() : nullptr;
    if (!view || !truck) return;
    const engine::Transform& body = truck->transform();
    view->transform().setPositionAndRotation(body.position() + body.rotation() * posicao,
                                             body.rotation() * engine::euler(inclinacao, 180.f - abertura, 0.f));
    // With `intervalo` 2 the camera is on, off, on; max keeps the modulo from dividing by zero
    // when it is 0.
    view->setEnabled(frame_ == 0);
    frame_ = (frame_ + 1) % std::max(intervalo, 1);
}

}  // namespace game
