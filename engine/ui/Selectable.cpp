/*
 * Keeps a pressed flag from pointer events and turns it, together with the interactable state,
 * into a tint that LateUpdate writes again on each run, overriding tints set elsewhere.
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
    if (IsInteractable())
        _pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget blocked while held does not stay pressed.
    _pressed = false;
}

void Selectable::OnDisable() {
    _pressed = false;
    if (Graphic* graphic = targetGraphic.Get())
        graphic->tint = Color::White();
}

void Selectable::LateUpdate() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic)
        return;
    if (transition != Transition::ColorTint) {
        graphic->tint = Color::White();
        return;
    }
    // Disabled wins over pressed.
    graphic->tint = !IsInteractable() ? disabledColor : (_pressed ? pressedColor : normalColor);
}

}  // namespace engine::ui
