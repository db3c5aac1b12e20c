#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace engine {
class World;
}

namespace game {

// Downloads a body skin and puts it on `material` with a white tint. Until it ends,
// and after a failure, the material keeps what it had.
engine::Routine CarregarSkin(engine::World& world, std::shared_ptr<engine::Material> material,
                             std::string url);

}  // namespace game
