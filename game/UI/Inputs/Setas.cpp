#include "game/UI/Inputs/Setas.h"

#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

void Setas::start() {
    if (GameManager* manager = GameManager::instance.get()) Caminhao = manager->currentCaminhaoMove;
}

void Setas::ComandosX(float X) {
    if (Caminhao) Caminhao->ComandosMoveX = X;
}

}  // namespace game
