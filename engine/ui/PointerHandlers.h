#pragma once
// What a component implements to hear fingers on its object's interface element. A
// finger's press goes to the nearest object, from the element under it up through its
// parents, that has a press or click handler; its drags to the nearest one that has a
// drag handler. Every enabled handler on that object is called. A press on an element
// whose object holds a non-interactable Selectable reaches nothing.
#include "engine/ui/PointerEvent.h"

namespace engine {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

// The finger that pressed this object lifts, wherever it is by then.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

// The finger that pressed this object lifts over it.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

// The finger that pressed this object moves, wherever it is by then.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& event) = 0;
};

// The finger that dragged this object lifts.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
