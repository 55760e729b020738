#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// A fixed press effect: the graphic grows to 1.1 over 0.2 s while an
// interactable button is held and shrinks back to 1 on release.
class ButtonAnimation : public engine::Component,
                        public engine::ui::PointerDownHandler,
                        public engine::ui::PointerUpHandler {
public:
    engine::Ref<engine::Transform> btnGraphic;

    void Start() override;
    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;

private:
    engine::Ref<engine::ui::Button> _btn;
};

}  // namespace game
