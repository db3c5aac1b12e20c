/*
 * Adds each drag to the orbit, scaled by sensitivity and frame time; pitch falls as delta.y grows.
 */
#include "game/UI/Inputs/CharacterInputs.h"

#include "engine/core/World.h"

namespace game {

void CharacterInputs::Drag(const engine::PointerEvent& event) {
    const float t = world().time().deltaTime();
    orbit.x += t * (event.delta.x * camSensibility / 10.f);
    orbit.y -= t * (event.delta.y * camSensibility / 10.f);
}

}  // namespace game
