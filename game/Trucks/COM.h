#pragma once
// On a child of a truck body: moves the body's centre of mass to where this object sits,
// low and forward as a loaded truck carries it. No authored fields.
#include "engine/core/Component.h"

namespace game {

class COM : public engine::Component {
public:
    void start() override;
};

}  // namespace game
