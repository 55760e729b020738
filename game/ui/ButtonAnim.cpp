/*
 * Plays a button's show, hide and press animations as tweens on its transform and, when there is
 * one, its canvas group. Awake finds the button and the group; the pointer handlers then act only
 * while the button is interactable. ShowAnim and HideAnim first stop running tweens, set the
 * starting look, and let a single tween carry the completion callback. Timed is applied to the
 * tweens started here, so unscaleTime governs them alike.
 */
#include "game/ui/ButtonAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioAssistant.h"
#include "game/ui/VLButton.h"

namespace game {

using engine::Vec3;
namespace Tween = engine::Tween;

void ButtonAnim::Awake() {
    _button = GetComponent<VLButton>();
    _group = GetComponent<engine::ui::CanvasGroup>();
    // A button that already has an animator keeps it, and its transition is then left unchanged.
    if (VLButton* button = _button.Get(); button && !button->buttonAnim) {
        button->buttonAnim = this;
        button->transition = engine::ui::Selectable::Transition::None;
    }
}

bool ButtonAnim::ButtonInteractable() const {
    VLButton* button = _button.Get();
    return button && button->IsInteractable();
}

engine::TweenHandle ButtonAnim::Timed(const engine::TweenHandle& tween) const {
    return unscaleTime ? tween.SetUpdate(true) : tween;
}

// Fades are killed through the group and scales through the transform, so both are needed to keep
// an old animation from working against a new one.
void ButtonAnim::StopTweens() {
    engine::TweenManager& tweens = world().System<engine::TweenManager>();
    if (engine::ui::CanvasGroup* group = _group.Get())
        tweens.Kill(group);
    tweens.Kill(&transform());
}

void ButtonAnim::OnPointerDown(engine::ui::PointerEventData&) {
    if (!ButtonInteractable() || pressAnimType != PressAnimType::Scale)
        return;
    // Only tweens on the transform are stopped; a fade on the canvas group carries on.
    world().System<engine::TweenManager>().Kill(&transform());
    Vec3 pressed{pressedTargetScale.x, pressedTargetScale.y, 1};
    Timed(
        ApplyEasing(Tween::Scale(transform(), pressed, pressAnimTime), pressAnimEasingType, pressAnimCurve));
}

void ButtonAnim::OnPointerUp(engine::ui::PointerEventData&) {
    if (!ButtonInteractable())
        return;
    if (pressAnimType == PressAnimType::Scale) {
        world().System<engine::TweenManager>().Kill(&transform());
        Timed(ApplyEasing(Tween::Scale(transform(), engine::Vector3::one, releaseAnimTime),
                          releaseAnimEasingType, releaseAnimCurve));
    }
    // The sound does not depend on the press animation: with PressAnimType::None an interactable
    // button still plays it.
    AudioAssistant::Shot(btnSound);
}

void ButtonAnim::ShowAnim(std::function<void()> onComplete) {
    StopTweens();
    engine::ui::CanvasGroup* group = _group.Get();
    if (group)
        group->alpha = 1;
    // Full size and opacity are restored first, undoing what an earlier hide left behind. Without
    // this, a button hidden by ToScale would fade in at its shrunken size.
    transform().SetLocalScale(engine::Vector3::one);
    auto done = [onComplete] {
        // Calling an empty std::function throws, hence the test.
        if (onComplete)
            onComplete();
    };
    switch (showAnimType) {
        case ShowAnimType::None:
            done();
            return;
        case ShowAnimType::FadeIn:
            if (!group)
                return;
            group->alpha = 0;
            Timed(ApplyEasing(engine::ui::UiTweens::Fade(*group, 1, showAnimTime), showAnimEasingType,
                              showAnimCurve))
                .OnComplete(done);
            return;
        case ShowAnimType::FromScale: {
            if (group) {
                group->alpha = 0;
                // The fade takes three quarters of the scale's time: with 0.35 seconds it ends
                // after about 0.26, so the button is opaque before it stops growing.
                Timed(engine::ui::UiTweens::Fade(*group, 1, 0.75f * showAnimTime));
            }
            transform().SetLocalScale(Vec3{initScale, initScale, initScale});
            engine::TweenHandle main;
            if (separateAxisShowAnim) {
                // Both axes run for showAnimTime, each with its own easing. Only the X tween is
                // kept as main, so the callback is attached once.
                main = ApplyEasing(Tween::ScaleX(transform(), 1, showAnimTime), showAnimXAxisEasingType,
                                   showAnimXAxisCurve);
                Timed(ApplyEasing(Tween::ScaleY(transform(), 1, showAnimTime), showAnimYAxisEasingType,
                                  showAnimYAxisCurve));
            } else {
                main = ApplyEasing(Tween::Scale(transform(), 1.0f, showAnimTime), showAnimEasingType,
                                   showAnimCurve);
            }
            Timed(main).OnComplete(done);
            return;
        }
    }
}

// Unlike ShowAnim, this does not reset the scale, so ToScale shrinks from the present size, for
// example from a half-finished press.
void ButtonAnim::HideAnim(std::function<void()> onComplete) {
    StopTweens();
    engine::ui::CanvasGroup* group = _group.Get();
    auto done = [onComplete] {
        if (onComplete)
            onComplete();
    };
    switch (hideAnimType) {
        case HideAnimType::None:
            // With no animation the callback runs before HideAnim returns, and the button's look
            // is not changed.
            done();
            return;
        case HideAnimType::FadeOut:
            if (!group)
                return;
            group->alpha = 1;
            Timed(ApplyEasing(engine::ui::UiTweens::Fade(*group, 0, hideAnimTime), hideAnimEasingType,
                              hideAnimCurve))
                .OnComplete(done);
            return;
        case HideAnimType::ToScale: {
            if (group) {
                // The fade starts from full opacity even if a show was cut short, and ends before
                // the scale does, as in ShowAnim.
                group->alpha = 1;
                Timed(engine::ui::UiTweens::Fade(*group, 0, 0.75f * hideAnimTime));
            }
            engine::TweenHandle main;
            if (separateAxisHideAnim) {
                main = ApplyEasing(Tween::ScaleX(transform(), targetScale, hideAnimTime),
                                   hideAnimXAxisEasingType, hideAnimXAxisCurve);
                Timed(ApplyEasing(Tween::ScaleY(transform(), targetScale, hideAnimTime),
                                  hideAnimYAxisEasingType, hideAnimYAxisCurve));
            } else {
                main = ApplyEasing(Tween::Scale(transform(), targetScale, hideAnimTime), hideAnimEasingType,
                                   hideAnimCurve);
            }
            // Completion follows the scale, which is the longer of the two, and not the fade.
            Timed(main).OnComplete(done);
            return;
        }
    }
}

}  // namespace game
