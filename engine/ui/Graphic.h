#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// Something visible on a canvas. A raycast target catches fingers: it counts as
// interface under the finger and passes the press on to its object's handlers.
class Graphic : public Component, public Paintable {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // The colour drawn: `color` times the tint of the Selectable that uses this graphic.
    Color drawnColor() const;

private:
    friend class Selectable;
    Color tint_ = Color::white();
};

}  // namespace engine
