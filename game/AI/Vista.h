#pragma once
#include "engine/math/Types.h"

namespace engine {
class Collider;
class World;
}  // namespace engine

namespace game {

// Whether a world point shows on any camera that draws to the screen: traffic must not
// pop in or vanish where the player looks.
bool emVista(engine::World& world, const engine::Vec3& point);

// The truck's colliders sit on children of its tagged root, which holds the body.
bool ehJogador(const engine::Collider& other);

}  // namespace game
