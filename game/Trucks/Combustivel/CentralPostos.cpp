/*
 * Runs a fill as a flag with a running bill: while AbastecerBtn holds it up, update adds fuel and
 * cost in step, and letting it drop charges the sum through ShowInfo and zeroes it. Fechar goes
 * through that same release, so a fill cut short is settled the same way.
 */
#include "game/Trucks/Combustivel/CentralPostos.h"

#include "game/Manager/GameManager.h"
#include "game/Trucks/CaminhaoMove.h"
#include "game/UI/ShowInfo.h"

namespace game {

void CentralPostos::start() {
    if (GameManager* manager = GameManager::instance.get()) caminhao = manager->currentCaminhaoMove;
}

void CentralPostos::update() {
    if (!abastecendo) return;
    CaminhaoMove* truck = caminhao.get();
    // A full tank stops fuel and bill together, so holding on costs nothing more; ten frames give
    // 2 units for 20.
    if (!truck || truck->Combustivel >= static_cast<float>(truck->Capacidade)) return;
    truck->Combustivel += kFuelPerFrame;
    tempFuelPrice += kPricePerFrame;
}

void CentralPostos::Abrir() {
    if (CaminhaoMove* truck = caminhao.get()) {
        truck->ComandosMoveY = 0.f;
        truck->Freiando(true);
    }
    if (postoCanvas) postoCanvas->setActive(true);
}

void CentralPostos::Fechar() {
    // Without this test, leaving after a release would post a notice for 0.
    if (abastecendo) AbastecerBtn(false);
    if (CaminhaoMove* truck = caminhao.get()) truck->Freiando(false);
    if (postoCanvas) postoCanvas->setActive(false);
}

void CentralPostos::AbastecerBtn(bool on) {
    abastecendo = on;
    if (on) return;
    // The notice stays its 5 s, then the new money shows: redrawn at once, the money
    // would cover "Abasteceu!" before the player could read it.
    if (ShowInfo* info = ShowInfo::instance.get()) info->UpdatePrice(-tempFuelPrice, "Abasteceu!");
    tempFuelPrice = 0;
}

void CentralPostos::Completar() {
    if (CaminhaoMove* truck = caminhao.get()) truck->Combustivel = static_cast<float>(truck->Capacidade);
}

}  // namespace game
