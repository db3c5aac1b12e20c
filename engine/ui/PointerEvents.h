#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Signal.h"

namespace engine {

// Hands its object's pointer events to listeners, for widgets whose press and lift do
// something of their own (a brake held down, a fuel nozzle, arrow buttons held).
class PointerEvents : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public DragHandler,
                      public EndDragHandler {
public:
    Signal<const PointerEvent&> onDown, onUp, onClick, onDragged, onDragEnded;

    void onPointerDown(const PointerEvent& event) override { onDown.invoke(event); }
    void onPointerUp(const PointerEvent& event) override { onUp.invoke(event); }
    void onPointerClick(const PointerEvent& event) override { onClick.invoke(event); }
    void onDrag(const PointerEvent& event) override { onDragged.invoke(event); }
    void onEndDrag(const PointerEvent& event) override { onDragEnded.invoke(event); }
};

}  // namespace engine
