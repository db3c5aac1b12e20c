#pragma once
#include "engine/core/Component.h"

namespace game {

// Paints its object's material `IndexPrincipal` a random colour each time it is enabled.
class RandomMat : public engine::Component {
public:
    int IndexPrincipal = 0;

    void onEnable() override;
};

}  // namespace game
