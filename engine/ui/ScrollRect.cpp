/*
 * Moves a content rectangle behind a view by dragging, wheel and inertia. The input handlers and
 * LateUpdate propose a new anchoredPosition, CalculateOffset tells how far it would leave a gap at
 * an end, and SetContentPosition applies the result on the enabled axes. A drag records its start
 * in OnBeginDrag, which OnDrag depends on; LateUpdate measures the speed meanwhile and, after
 * OnEndDrag, lets the content coast or spring back. Bounds are compared in the view's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// How far the content moves for a pull of overStretch beyond its end: less and less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // In a view of 1000 a pull of 100 gives about 52 and a pull of 1000 about 355; the result
    // stays below the view's size and has the sign of the pull.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretch);
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target; the value then stops on it with no speed left,
    // instead of swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.Get())
        return view;
    // Without a viewport the object's own rectangle is the view; the result can still be null.
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    return view ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = View();
    RectTransform* moving = content.Get();
    if (!view || !moving)
        return Rect{};
    Vec3 corners[4];
    // Goes through world space, so scale or rotation between content and view is accounted for.
    moving->GetWorldCorners(corners);
    Vec2 low = view->WorldToLocal({corners[0].x, corners[0].y});
    Vec2 high = low;
    for (const Vec3& corner : corners) {
        Vec2 local = view->WorldToLocal({corner.x, corner.y});
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
    Rect viewBounds = view->rect();
    // Content smaller than the view is treated as the view's size, anchored at its pivot.
    Vec2 pivot = moving->pivot();
    if (bounds.width < viewBounds.width) {
        // For a view of 500 and content of 300, pivot 0 extends the box to the right by 200, pivot
        // 1 to the left, and 0.5 by 100 on both sides.
        bounds.x -= (viewBounds.width - bounds.width) * pivot.x;
        bounds.width = viewBounds.width;
    }
    if (bounds.height < viewBounds.height) {
        bounds.y -= (viewBounds.height - bounds.height) * pivot.y;
        bounds.height = viewBounds.height;
    }
    return bounds;
}

// Returns the correction to add after a move by delta so that no gap shows between content and
// view. If the view's top is 500 and the content's top would come to 470, offset.y is 30.
// ContentBounds is at least as large as the view, so an axis has a gap at one end at most.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted)
        return offset;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    if (horizontal) {
        float low = bounds.x + delta.x;
        float high = bounds.xMax() + delta.x;
        if (low > view.x) {
            offset.x = view.x - low;
        } else if (high < view.xMax()) {
            offset.x = view.xMax() - high;
        }
    }
    if (vertical) {
        float low = bounds.y + delta.y;
        float high = bounds.yMax() + delta.y;
        if (high < view.yMax()) {
            offset.y = view.yMax() - high;
        } else if (low > view.y) {
            offset.y = view.y - low;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* moving = content.Get();
    if (!moving)
        return;
    Vec2 current = moving->anchoredPosition();
    // A locked axis keeps its current value, so callers may compute both axes freely.
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position != current)
        moving->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* view = View();
    if (!view || !content)
        return;
    // Grabbing the content stops any coasting left from an earlier drag.
    _velocity = {0, 0};
    _dragging = true;
    _pointerStart = view->WorldToLocal(event.position);
    _contentStart = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* view = View();
    if (!_dragging || !view || !content)
        return;
    // Measured from the start of the drag and not from the last event, so distance lost at an end
    // does not add up and the content meets the pointer again on the way back.
    Vec2 position = _contentStart + (view->WorldToLocal(event.position) - _pointerStart);
    Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // Puts the content exactly at its end. Elastic then gives part of the pull back: in a view of
    // 1000, an offset of -100 is undone by about 52, so the content stands 52 past the end.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect viewBounds = ViewBounds();
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is left alone, as LateUpdate coasts on it from here.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content)
        return;
    Vec2 delta = event.scrollDelta;
    // Scrolling up has to move the content down to bring what is above into view.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // With one axis enabled the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass its end here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* moving = content.Get();
    if (!moving)
        return;
    float deltaTime = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({0, 0});
    if (!_dragging && (offset != Vec2{0, 0} || _velocity != Vec2{0, 0}) && deltaTime > 0) {
        Vec2 position = moving->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, deltaTime);
                // Below one unit per second the speed counts as zero, so the motion comes to a
                // stop.
                _velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power makes slowing independent of the frame rate: at a rate of 0.25, half
                // the speed is left after 0.5 seconds however many frames that took.
                _velocity[axis] *= Mathf::Pow(decelerationRate, deltaTime);
                if (std::abs(_velocity[axis]) < 1)
                    _velocity[axis] = 0;
                position[axis] += _velocity[axis] * deltaTime;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - moving->anchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && inertia && deltaTime > 0) {
        Vec2 newVelocity = (moving->anchoredPosition() - _previousPosition) / deltaTime;
        // Blends in a share of the new speed, 20% for a frame of 0.02 seconds, so one uneven frame
        // does not decide the throw. The cap at 1 keeps frames longer than 0.1 seconds from
        // overshooting.
        _velocity = glm::mix(_velocity, newVelocity, std::min(1.0f, deltaTime * 10));
    }
    // Updated outside drags as well, so the first speed measured in a drag covers one frame and
    // not the time since the last drag.
    _previousPosition = moving->anchoredPosition();
}

void ScrollRect::OnDisable() {
    // Enabling the component again starts at rest, without a drag whose start is out of date.
    _dragging = false;
    _velocity = {0, 0};
}

Vec2 ScrollRect::normalizedPosition() {
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    Vec2 result{0, 0};
    float hiddenX = bounds.width - view.width;
    float hiddenY = bounds.height - view.height;
    // The share of the hidden length lying before the view: 0 shows the left or bottom end, 1 the
    // right or top. With content from -1500 to 500 and a view from -500 to 500, 1000 are hidden
    // and the result is 1. The test for hidden length avoids dividing by zero when the content
    // fits.
    result.x = hiddenX > 0 ? (view.x - bounds.x) / hiddenX : (view.x > bounds.x ? 1.0f : 0.0f);
    result.y = hiddenY > 0 ? (view.y - bounds.y) / hiddenY : (view.y > bounds.y ? 1.0f : 0.0f);
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    RectTransform* moving = content.Get();
    if (!moving)
        return;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    Vec2 position = moving->anchoredPosition();
    float hiddenX = bounds.width - view.width;
    float hiddenY = bounds.height - view.height;
    // The inverse of normalizedPosition: finds where the content's low edge should be and shifts
    // by the difference. With the view's edge at -500, 1000 hidden and value 1, that edge goes to
    // -1500.
    position.x += (view.x - value.x * hiddenX) - bounds.x;
    position.y += (view.y - value.y * hiddenY) - bounds.y;
    SetContentPosition(position);
    // Otherwise leftover speed would carry the content away from the place just set.
    _velocity = {0, 0};
}

}  // namespace engine::ui
