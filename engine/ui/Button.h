#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A pressable control. onClick listeners are bound by name
// (onClick.AddListener("OpenShop", ...)), so a script or the automation can
// list and press them.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    // Runs the click listeners when the button is interactable; false (and
    // nothing runs) otherwise.
    bool Press();

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine::ui
