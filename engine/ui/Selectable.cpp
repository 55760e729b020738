/*
 * Keeps two flags per press, one for the tint and one for whether the release may click. A press
 * sets both from the interactable state, and the frame pass drops the second as soon as
 * interaction is refused.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pressCounts = IsInteractable();
    _pressed = _pressCounts;
}

bool Selectable::TakeClick() {
    const bool counts = _pressCounts && IsInteractable();
    _pressCounts = false;
    return counts;
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
}

void Selectable::OnDisable() {
    _pressed = false;
    _pressCounts = false;
    if (Graphic* graphic = targetGraphic.Get())
        graphic->tint = Color::White();
}

void Selectable::LateUpdate() {
    // A press held while the control was out of play does not count when it comes back.
    if (!IsInteractable())
        _pressCounts = false;
    // The flag is cleared before this check, so a control without a target graphic still loses its
    // press.
    Graphic* graphic = targetGraphic.Get();
    if (!graphic)
        return;
    if (transition != Transition::ColorTint) {
        graphic->tint = Color::White();
        return;
    }
    graphic->tint = !IsInteractable() ? disabledColor : (_pressed ? pressedColor : normalColor);
}

}  // namespace engine::ui
