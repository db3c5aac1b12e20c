/*
 * Compares the button's state with the current truck's coupling each frame and switches it only on
 * a difference; no manager or truck means hidden.
 */
#include "game/Trucks/Carretas/BotaoDesengatar.h"

#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

void BotaoDesengatar::update() {
    if (!botao) return;
    const GameManager* manager = GameManager::instance.get();
    const CaminhaoMove* truck = manager ? manager->currentCaminhaoMove.get() : nullptr;
    const bool coupled = truck && truck->cargaCarreta;
    if (botao->activeSelf() != coupled) botao->setActive(coupled);
}

}  // namespace game
