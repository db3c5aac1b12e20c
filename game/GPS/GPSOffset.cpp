#include "game/GPS/GPSOffset.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/Manager/GameManager.h"
#include "game/Save/GameDatabase.h"
#include "game/Trucks/CaminhaoMove.h"

namespace game {

void GPSOffset::awake() {
    const GameData store = GameDatabase::LoadGame();
    if (AISystem) AISystem->setActive(store.GetKey("AI", 1) == 1);

    engine::GameObject* mapOffset = world().findWithTag("MapOffset");
    GameManager* manager = GameManager::instance.get();
    CaminhaoMove* truck = manager ? manager->currentCaminhaoMove.get() : nullptr;
    // Regions that share the root's place (every region of the map) leave it alone: taking
    // the truck and its trailer off and on again would stop them dead at every crossing.
    if (mapOffset && mapOffset->transform().position() != transform().position()) {
        // A coupled trailer rides along under the root: take the pair off while moving it.
        const bool hauling = truck && manager->currentTruckDb &&
                             manager->currentTruckDb->truckType == TruckType::Carretas && truck->varCarreta >= 0;
        if (hauling) mapOffset->setActive(false);
        mapOffset->transform().setPosition(transform().position());
        if (hauling) mapOffset->setActive(true);
    }
    if (truck && truck->EngineOn && truck->SomDoMotor) truck->SomDoMotor->play();
    if (manager) manager->Save();
}

}  // namespace game
