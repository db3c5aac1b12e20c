#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

// Fires `onClick` when a finger that pressed it lifts over it.
class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;

    void onPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
