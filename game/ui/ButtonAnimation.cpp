/*
 * Kills whatever tween runs on the graphic before starting its own, so press and release do not
 * fight over the scale.
 */
#include "game/ui/ButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void ButtonAnimation::Start() {
    _btn = GetComponent<engine::ui::Button>();
}

void ButtonAnimation::OnPointerDown(engine::ui::PointerEventData&) {
    engine::Transform* graphic = btnGraphic.Get();
    engine::ui::Button* button = _btn.Get();
    if (!graphic || !button || !button->IsInteractable())
        return;
    world().System<engine::TweenManager>().Kill(graphic);
    engine::Tween::Scale(*graphic, engine::Vec3{1.1f, 1.1f, 1}, 0.2f);
}

void ButtonAnimation::OnPointerUp(engine::ui::PointerEventData&) {
    engine::Transform* graphic = btnGraphic.Get();
    // Unlike the press, the release does not ask whether the button is interactable, so a graphic
    // grown before the button was disabled still shrinks back.
    if (!graphic)
        return;
    world().System<engine::TweenManager>().Kill(graphic);
    engine::Tween::Scale(*graphic, engine::Vec3{1, 1, 1}, 0.2f);
}

}  // namespace game
