/*
 * Steps an accessory through its variants by swapping one material on each listed renderer, and
 * turns its companion objects on and off as the component is enabled and disabled.
 */
#include "game/Player/Shopping/AccessoryAux.h"

#include "engine/render/RenderComponent.h"

namespace game {

int AccessoryAux::NextVar(int toIndex) {
    if (toIndex < 0) toIndex = currentVar + 1;
    currentVar = toIndex;
    if (!Var) return toIndex;
    const auto& variants = colorsUni ? colorsUni->colors : var;
    // An index past the end goes to 0, not modulo: with 3 variants and currentVar 2, a call with
    // -1 asks for 3 and shows 0.
    if (toIndex >= static_cast<int>(variants.size())) currentVar = 0;
    // Tested after the wrap, so an empty list leaves currentVar at 0 and is not indexed below.
    if (variants.empty()) return currentVar;
    for (const SubMesh& sub : meshs) {
        engine::RenderComponent* renderer = sub.mesh.get();
        if (!renderer || sub.indexMat < 0) continue;
        auto materials = renderer->sharedMaterials();
        if (static_cast<std::size_t>(sub.indexMat) >= materials.size()) materials.resize(static_cast<std::size_t>(sub.indexMat) + 1);
        materials[static_cast<std::size_t>(sub.indexMat)] = variants[static_cast<std::size_t>(currentVar)];
        renderer->setMaterials(std::move(materials));
    }
    return currentVar;
}

void AccessoryAux::onEnable() {
    for (const auto& other : others)
        if (other) other->setActive(true);
}

void AccessoryAux::onDisable() {
    for (const auto& other : others)
        if (other) other->setActive(false);
}

}  // namespace game
