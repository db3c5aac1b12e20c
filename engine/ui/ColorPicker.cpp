/*
 * Shows the chooser through the painter and hands a changed colour to UiSystem's edit queue, whose
 * edit calls pick() to store it and tell the listeners.
 */
#include "engine/ui/ColorPicker.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ColorPicker::pick(Color color) {
    // Stored before the signal fires, so a listener that calls color() gets the new value.
    color_ = color;
    onColorChanged.invoke(color_);
}

void ColorPicker::paint(UiPainter& painter, const Placement& placement) {
    const auto corners = placement.screenCorners();
    Color chosen = color_;
    if (!painter.editColor(this, {corners[0], corners[2] - corners[0]}, chosen)) return;
    // The queued edit holds a Ref instead of `this`, and does nothing if get() returns null by the
    // time it runs.
    Ref<ColorPicker> self(this);
    world().module<UiSystem>().queueEdit([self, chosen] {
        if (ColorPicker* picker = self.get()) picker->pick(chosen);
    });
}

}  // namespace engine
