#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

// A scroll view: dragging (or the mouse wheel) moves content inside
// viewport, whose RectMask clips it. Elastic movement lets the content pass
// its ends and springs it back; inertia keeps it gliding after a drag.
// Movement runs on real time, so lists scroll in a paused game.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40;     // canvas units per wheel step

    Vec2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool isDragging() const { return _dragging; }
    // 0 at the left or bottom end, 1 at the right or top end.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 value);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    // Both in the view's local space; content grown to the view where smaller.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);

    bool _dragging = false;
    Vec2 _pointerStart{0, 0};
    Vec2 _contentStart{0, 0};
    Vec2 _velocity{0, 0};
    Vec2 _previousPosition{0, 0};
};

}  // namespace engine::ui
