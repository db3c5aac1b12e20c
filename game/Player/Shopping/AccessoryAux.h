#pragma once
// On each accessory object of a character model: its companion objects shown and hidden
// with it, and its variants (materials given to some of its renderers, or to the
// body's, as a shirt's colour on the torso).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/Trucks/SO/ColorsUniSO.h"

namespace engine {
class Material;
class RenderComponent;
}

namespace game {

class AccessoryAux : public engine::Component {
public:
    struct SubMesh {
        engine::Ref<engine::RenderComponent> mesh;  // the renderer that takes the variant
        int indexMat = 0;                           // which of its materials
    };

    std::vector<engine::Ref<engine::GameObject>> others;  // shown while this is shown
    bool Var = false;                                     // it has variants
    std::vector<SubMesh> meshs;
    std::vector<std::shared_ptr<engine::Material>> var;   // the variants, unless colorsUni is set
    const ColorsUniSO* colorsUni = nullptr;               // a shared palette to take them from instead
    int id = 0;          // its slot's position in the character's slot list, set when shown
    int idGlobal = -1;   // its slot's exclusivity group, set when shown
    int currentVar = 0;  // the variant shown

    // Shows variant `toIndex` (the next one when below 0), wrapping past the last; returns it.
    int NextVar(int toIndex);
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
