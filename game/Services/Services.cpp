/*
 * Keeps a single instance alive across scene loads and loads the game when that instance awakes.
 */
#include "game/Services/Services.h"

#include "engine/core/World.h"
#include "game/Save/GameDatabase.h"

namespace game {

engine::Ref<Services> Services::instance;

void Services::awake() {
    // A duplicate leaves before LoadGame, so returning to a scene that contains one does not load
    // again.
    if (instance && instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    instance = engine::Ref<Services>(this);
    world().keepAcrossLoads(gameObject());
    GameDatabase::LoadGame();
}

void Services::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
