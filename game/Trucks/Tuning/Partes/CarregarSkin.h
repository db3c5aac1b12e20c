#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace engine {
class Texture;
class World;
}  // namespace engine

namespace game {

// Downloads a body skin and puts it on `material` with a white tint. Until it ends,
// and after a failure, the material keeps what it had. `pronta` hears the texture once it
// is on the material, `falhou` the download's error.
engine::Routine CarregarSkin(engine::World& world, std::shared_ptr<engine::Material> material,
                             std::string url,
                             std::function<void(const std::shared_ptr<engine::Texture>&)> pronta = {},
                             std::function<void(const std::string&)> falhou = {});

}  // namespace game
