/*
 * Turns the device's sideways tilt into the current truck's steering input, rewriting it at every
 * fixed step.
 */
#include "game/UI/Inputs/Acelerometro.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Scalar.h"
#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

void Acelerometro::start() {
    if (GameManager* manager = GameManager::instance.get()) Caminhao = manager->currentCaminhaoMove;
}

void Acelerometro::fixedUpdate() {
    if (!Caminhao) return;
    const float tilt = world().module<engine::Input>().acceleration().x;
    // A tilt of 0.25 steers 0.5; beyond 0.5 either way the clamp holds full lock.
    Caminhao->ComandosMoveX = engine::clamp(2.f * tilt, -1.f, 1.f);
}

}  // namespace game
