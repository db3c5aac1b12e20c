#include "game/AI/SorteTrafego.h"

#include "engine/core/World.h"

namespace game {

engine::Random& sorteTrafego(engine::World& world) { return world.module<SorteTrafego>().random; }

}  // namespace game
