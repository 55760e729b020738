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

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool _pressed = false;
};

}  // namespace engine::ui
