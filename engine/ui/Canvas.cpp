#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFor(Vec2 screenSize) {
    return std::min(screenSize.x / kReferenceSize.x, screenSize.y / kReferenceSize.y);
}

Vec2 Canvas::screenSize() const {
    const Input* input = world().findModule<Input>();
    return input ? input->screenSize() : Input::kDefaultScreenSize;
}

// A window shrunk to nothing keeps the reference layout rather than dividing by zero.
Vec2 Canvas::size() const {
    const float scale = scaleFactor();
    return scale > 0.f ? screenSize() / scale : kReferenceSize;
}

void Canvas::onEnable() { world().module<UiSystem>().addCanvas(*this); }

void Canvas::onDisable() {
    if (UiSystem* ui = world().findModule<UiSystem>()) ui->removeCanvas(*this);
}

}  // namespace engine
