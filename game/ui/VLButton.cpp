/*
 * Shows and hides a button by switching its object on or off, with the animator's help when there
 * is one.
 */
#include "game/ui/VLButton.h"

#include "engine/core/GameObject.h"
#include "game/ui/ButtonAnim.h"

namespace game {

void VLButton::Show(bool instant) {
    gameObject().SetActive(true);
    if (ButtonAnim* animator = buttonAnim.Get(); animator && !instant)
        animator->ShowAnim(nullptr);
}

void VLButton::Hide(bool instant) {
    ButtonAnim* animator = buttonAnim.Get();
    if (instant || !animator) {
        gameObject().SetActive(false);
        return;
    }
    // The button may be destroyed before the animation ends, so the callback checks a Ref first.
    engine::Ref<engine::GameObject> object(&gameObject());
    animator->HideAnim([object] {
        if (engine::GameObject* hidden = object.Get())
            hidden->SetActive(false);
    });
}

}  // namespace game
