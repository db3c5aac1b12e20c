/*
 * Loads the current truck and its record when shown, then serves the shops: they edit partesDb,
 * charge through AtualizarDinheiro and write with Save. temRegistro_ decides whether the shops
 * open and whether Save writes at all.
 */
#include "game/Trucks/Tuning/MainOficina.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Cameras/CamInternaOficina.h"
#include "game/Cameras/CameraAlt.h"
#include "game/Menu/Menu.h"
#include "game/Save/PartesDatabase.h"

namespace game {

void MainOficina::onEnable() {
    if (!menu || !menu->currentTruckDatabase) {
        engine::Log::error("the workshop has no menu with a current truck");
        // Earlier truck data may still be held here; the cleared flag keeps Save from writing it.
        temRegistro_ = false;
        return;
    }
    currentDatabase = menu->currentTruckDatabase;
    std::optional<PartsData> saved = PartesDatabase::LoadParts(currentDatabase->ID);
    temRegistro_ = saved.has_value();
    // Without a saved record the copy holds defaults, which Save refuses to write.
    partesDb = saved ? std::move(*saved) : PartsData();
    for (const engine::Ref<engine::Button>& botao : botoesLojas)
        if (botao) botao->setInteractable(temRegistro_);
    if (wheelsBtn) wheelsBtn->setInteractable(temRegistro_ && currentDatabase->rodasDatabase);

    const CamInternaOficina* interna = world().findObjectOfType<CamInternaOficina>(true);
    camInt = interna ? interna->cam : engine::Ref<engine::GameObject>();
    if (CameraBtn) CameraBtn->setActive(static_cast<bool>(camInt));
}

void MainOficina::TrocarCamera() {
    if (!camInt) return;
    camInt->setActive(!camInt->activeInHierarchy());
    // Follows the state the cab camera ended in, so the two views swap.
    if (camExt) camExt->gameObject().setActive(!camInt->activeInHierarchy());
}

void MainOficina::TrocarCamera(bool interna) {
    if (camInt) camInt->setActive(interna);
    // A truck without a cab camera keeps the outside one on, even when the cab is asked for.
    if (camExt) camExt->gameObject().setActive(!interna || !camInt);
}

void MainOficina::TrocarFocoCamera(bool traseira) {
    if (camExt) camExt->Foco(!traseira);
}

void MainOficina::AtualizarDinheiro(int valor) {
    // Takes a cost: 800 lowers the balance by 800.
    if (menu) menu->ChangeMoney(-valor);
}

int MainOficina::Dinheiro() const { return menu ? menu->GetMoney() : 0; }

void MainOficina::Save() {
    if (!currentDatabase || !temRegistro_) return;
    engine::Log::info("Salvou");
    PartesDatabase::SaveParts(partesDb, currentDatabase->ID);
}

}  // namespace game
