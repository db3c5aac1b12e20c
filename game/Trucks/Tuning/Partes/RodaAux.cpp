/*
 * Replaces one material of a wheel model by copying the renderer's list, changing the entry at
 * index and setting the whole list again; without a renderer or a valid index the model stays
 * unchanged.
 */
#include "game/Trucks/Tuning/Partes/RodaAux.h"

#include "engine/core/Log.h"

namespace game {

void RodaAux::SelecionarMat(std::shared_ptr<engine::Material> mat) {
    if (!render) return;
    std::vector<std::shared_ptr<engine::Material>> materials = render->sharedMaterials();
    if (index < 0 || static_cast<std::size_t>(index) >= materials.size()) {
        engine::Log::error("wheel model " + gameObject().name() + " has no material slot " +
                           std::to_string(index));
        return;
    }
    materials[static_cast<std::size_t>(index)] = std::move(mat);
    render->setMaterials(std::move(materials));
}

}  // namespace game
