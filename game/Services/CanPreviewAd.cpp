/*
 * Ties a button to the rewarded advert and hands out the reward its type selects. GameRewarded
 * decides readiness and runs RewardPlayer as the callback of a press. RewardPlayer looks up
 * whatever in the scene can grant the reward at that moment, so the button holds no reference to
 * it.
 */
#include "game/Services/CanPreviewAd.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Manager/GameManager.h"
#include "game/Services/GameRewarded.h"
#include "game/Services/PainelPremiado.h"
#include "game/Trucks/Combustivel/CentralPostos.h"

namespace game {

void CanPreviewAd::start() {
    if (!button) return;
    button->setInteractable(GameRewarded::CanShowAd());
    button->onClick.addListener(*this, [this] {
        // Checked again at the press, since the button may have gone or been disabled since it was
        // last refreshed.
        if (button && button->interactable()) GameRewarded::ShowRewardedAd([this] { RewardPlayer(); });
    });
}

void CanPreviewAd::update() {
    if (button) button->setInteractable(GameRewarded::CanShowAd());
}

void CanPreviewAd::RewardPlayer() {
    // A case that grants its reward returns at once; one that finds no receiver breaks out to the
    // error line at the end.
    switch (tipo) {
    case RewardType::towTruck:
        if (GameManager* manager = world().findObjectOfType<GameManager>()) {
            manager->ChamarReboqueCombustivel(false);
            return;
        }
        break;
    case RewardType::fuel:
        // Every station's board holds the current truck: any one fills its tank.
        if (CentralPostos* board = world().findObjectOfType<CentralPostos>(); board && board->caminhao) {
            board->Completar();
            return;
        }
        break;
    case RewardType::money:
        return;  // selects no reward
    case RewardType::suspension:
    case RewardType::color:
    case RewardType::part:
    case RewardType::adjustment:
    case RewardType::accessory:
        // The first panel whose premio() equals tipo gets the reward and the search stops, so a
        // second panel of the same kind is not paid as well.
        for (PainelPremiado* painel : world().findObjectsOfType<PainelPremiado>())
            if (painel->premio() == tipo) {
                painel->Premiar();
                return;
            }
        break;
    }
    engine::Log::error("advert reward " + std::to_string(static_cast<int>(tipo)) + ": nothing here to grant it");
}

}  // namespace game
