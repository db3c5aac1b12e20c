#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerEvent.h"

namespace game {

// What the on-screen controls ask of the driver on foot, for the character controller to
// read: walking, jumping, sprinting, and the camera orbit that drags accumulate.
class CharacterInputs : public engine::Component {
public:
    engine::Vec2 move{0.f};        // walking input, -1..1 per axis
    bool jump = false;
    bool sprint = false;
    float camSensibility = 10.f;   // drag sensitivity
    engine::Vec2 orbit{0.f};       // x camera yaw, y camera pitch, degrees; absolute, not a rate

    // Adds a drag's movement to the orbit.
    void Drag(const engine::PointerEvent& event);
};

}  // namespace game
