#pragma once
#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace game {

// A shared palette of material variants; an accessory that refers to one takes its
// variants from it instead of its own list.
struct ColorsUniSO {
    std::vector<std::shared_ptr<engine::Material>> colors;
};

}  // namespace game
