#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

// Base of the widgets that take input (buttons, toggles, sliders, input
// fields). A selectable is interactable when its own flag is set, it is
// active and enabled, and no canvas group above it refuses interaction. With
// a colour transition it tints its target graphic by state.
//
// A click counts only for a press that began on the control while it was
// interactable and that it stayed interactable through: a finger that was
// already down (steering the game) when a button appeared or became
// interactable under it does not press it on release.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }
    // Whether a click now completes a press that counts (see above); the
    // press is used up either way. Controls call it from OnPointerClick.
    bool TakeClick();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool _pressed = false;
    bool _pressCounts = false;
};

}  // namespace engine::ui
