#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// The base of the widgets a finger works: whether it takes input now, and the tint it
// puts on its graphic (normal, held down, or not interactable). A widget that is not
// interactable, or hidden, ignores every finger.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    // Interactable, enabled and shown.
    bool isInteractable() const;
    // A finger is holding it down.
    bool isPressed() const { return pressCount_ > 0; }

    // The graphic it tints; the one on its own object unless set.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);

    void onEnable() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

protected:
    void refreshTint();

private:
    bool interactable_ = true;
    int pressCount_ = 0;
    Ref<Graphic> target_;
};

}  // namespace engine
