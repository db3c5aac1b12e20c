#pragma once
#include "engine/core/Component.h"
#include "engine/physics/TriggerListener.h"

namespace game {

// A coupling point with a trigger box: the fifth wheel on a tractor unit, the kingpin on
// a trailer. When the kingpin's box meets a truck's fifth wheel, the trailer couples to
// that truck. Nothing else is asked of the contact: touching is enough.
class TrailerAttachPoint : public engine::Component, public engine::TriggerListener {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
