/*
 * Adds a light to its world's renderer on enable and removes it on disable.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

void Light::onEnable() { world().module<Renderer>().add(*this); }
void Light::onDisable() { world().module<Renderer>().remove(*this); }

}  // namespace engine
