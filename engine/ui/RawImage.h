#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A texture shown as it is over the element's rectangle, such as a camera's render
// target (the minimap, the full map).
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;

    void paint(UiPainter& painter, const Placement& placement) override;
};

}  // namespace engine
