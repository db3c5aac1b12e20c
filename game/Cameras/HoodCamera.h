#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// On a camera object with a body of its own: FixShake turns the body's interpolation off
// for one physics step, then on again.
class HoodCamera : public engine::Component {
public:
    void FixShake();
    engine::Routine FixShakeDelayed();
};

}  // namespace game
