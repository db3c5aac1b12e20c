/*
 * Gives an object a new opaque colour at each enabling, drawn from the traffic's random source.
 */
#include "game/AI/RandomMat.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/AI/SorteTrafego.h"

namespace game {

void RandomMat::onEnable() {
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!renderer || IndexPrincipal < 0) return;
    engine::Random& random = sorteTrafego(world());
    // Declarators run left to right, so a given seed fills red, green and blue in that order.
    const float r = random.value(), g = random.value(), b = random.value();
    renderer->ownMaterial(static_cast<std::size_t>(IndexPrincipal)).setColor({r, g, b, 1.f});
}

}  // namespace game
