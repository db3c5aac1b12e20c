/*
 * Switches the camera with the panel and turns the stand by giro about its y axis, undoing both on
 * disable.
 */
#include "game/Player/Shopping/VistaMotorista.h"

#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"

namespace game {

void VistaMotorista::onEnable() {
    if (camera) camera->setActive(true);
    if (!motorista) return;
    engine::Transform& stand = motorista->transform();
    // Kept before the turn, so that closing restores it and repeated openings don't add up.
    standing_ = stand.localRotation();
    stand.setLocalRotation(standing_ * engine::euler(0.f, giro, 0.f));
}

void VistaMotorista::onDisable() {
    if (camera) camera->setActive(false);
    if (motorista) motorista->transform().setLocalRotation(standing_);
}

}  // namespace game
