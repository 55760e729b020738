#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonAnim;

// The game's button: the engine's button with its show, hide and press animator.
class VLButton : public engine::ui::Button {
public:
    engine::Ref<ButtonAnim> buttonAnim;

    // Activates the button; plays its show animation unless instant or without an animator.
    void Show(bool instant);
    // Deactivates the button at once when instant or without an animator;
    // otherwise after its hide animation.
    void Hide(bool instant);
};

}  // namespace game
