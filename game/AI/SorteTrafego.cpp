#include "game/AI/SorteTrafego.h"

#include "engine/core/World.h"

namespace game {

engine::Random& sorteTrafego(engine::World& world) {
    // Never made here: a module made during a physics step's callbacks would be added to
    // the list of modules being stepped.
    SorteTrafego* own = world.findModule<SorteTrafego>();
    return own ? own->random : world.random();
}

}  // namespace game
