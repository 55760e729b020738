/*
 * Maps pointer positions to a value and the value to the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the slider's own rectangle, then passes through SetValue, which
 * clamps, redraws and notifies listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/core/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

bool IsReversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

int AxisOf(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft ? 0 : 1;
}

}  // namespace

float Slider::Clamp(float value) const {
    // Sorting the ends allows a minValue above maxValue.
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    float clamped = Mathf::Clamp(value, low, high);
    return wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    float previous = _value;
    SetValueWithoutNotify(value);
    // Compares clamped values: asking for 5 when a 0 to 1 slider is already at 1 runs no event.
    if (_value != previous)
        onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    // Equal ends leave no span to divide by.
    if (minValue == maxValue)
        return 0;
    return Mathf::InverseLerp(minValue, maxValue, _value);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue, maxValue, value));
}

void Slider::SetFromPointer(Vec2 worldPoint) {
    RectTransform* area = GetComponent<RectTransform>();
    if (!area)
        return;
    Rect bounds = area->rect();
    Vec2 local = area->WorldToLocal(worldPoint);
    int axis = AxisOf(direction);
    float length = axis == 0 ? bounds.width : bounds.height;
    if (length <= 0)
        return;
    // On a track 300 wide with a centred pivot, local x 75 gives (75 + 150) / 300 = 0.75, or 0.25
    // when reversed.
    float along = ((axis == 0 ? local.x - bounds.x : local.y - bounds.y)) / length;
    along = Mathf::Clamp01(along);
    SetNormalizedValue(IsReversed(direction) ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& event) {
    // The base records the press for the tint.
    Selectable::OnPointerDown(event);
    if (IsInteractable())
        SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable())
        SetFromPointer(event.position);
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float amount = normalizedValue();
    int axis = AxisOf(direction);
    bool reversed = IsReversed(direction);
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        // At amount 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (reversed) {
            min[axis] = 1 - amount;
        } else {
            max[axis] = amount;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 min{0, 0};
        Vec2 max{1, 1};
        // Both anchors meet on this axis, so the handle's length along it is its sizeDelta; across
        // it, the handle stretches with its parent.
        min[axis] = max[axis] = reversed ? 1 - amount : amount;
        handle->SetAnchors(min, max);
    }
}

}  // namespace engine::ui
