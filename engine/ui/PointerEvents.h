#pragma once

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// One pointer's state as the event system hands it to handlers. Positions
// are world space: canvas units, origin bottom-left, y up.
struct PointerEventData {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};
    Vec2 scrollDelta{0, 0};  // mouse wheel: y > 0 scrolls up
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerPress;           // the object that took the press
    Ref<GameObject> pointerDrag;            // the object being dragged
    Ref<GameObject> pointerCurrentRaycast;  // the object of the top hit now
};

// Components receive pointer events by implementing these. The event goes
// to the first object, from the top hit upwards through its parents, that
// has an active component implementing the interface; every such component
// of that object is called.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    // Sent to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    // A press and release on the same handler without a drag starting elsewhere.
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

}  // namespace engine::ui
