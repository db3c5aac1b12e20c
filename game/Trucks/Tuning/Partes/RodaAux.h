#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// On every wheel model: which of its renderer's materials takes the wheels' colour.
class RodaAux : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> render;
    int index = 0;  // material slot of the wheels' colour

    void SelecionarMat(std::shared_ptr<engine::Material> mat);
};

}  // namespace game
