#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Signal.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// A colour chooser. `onColorChanged` fires for every pick, and when the starting colour
// is applied, so whoever listens sees the colour the picker opens with.
class ColorPicker : public Component, public Paintable {
public:
    Color startingColor = Color::white();
    Signal<Color> onColorChanged;

    Color color() const { return color_; }
    void applyStartingColor() { pick(startingColor); }
    // The player chose `color`.
    void pick(Color color);

    void paint(UiPainter& painter, const Placement& placement) override;

private:
    Color color_ = Color::white();
};

}  // namespace engine
