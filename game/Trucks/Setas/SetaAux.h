#pragma once
// On a turn-signal lamp: the lit lens shows exactly while the lamp's material glows.
// Authored: mat, lens.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class SetaAux : public engine::Component {
public:
    std::shared_ptr<engine::Material> mat;
    engine::Ref<engine::GameObject> lens;

    void update() override;
};

}  // namespace game
