#pragma once

#include <functional>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/GameBehaviour.h"
#include "game/core/TypeSound.h"
#include "game/ui/EasingType.h"

namespace game {

class VLButton;

// The animator of one button: a show and a hide animation (a fade, or a
// scale with a fade of the button's canvas group), and a press that shrinks
// the button while held and plays the click sound on release. Sits on the
// button's own object; when it wakes it links itself to the button and
// turns the button's colour tint off.
class ButtonAnim : public GameBehaviour,
                   public engine::ui::PointerDownHandler,
                   public engine::ui::PointerUpHandler {
public:
    enum class ShowAnimType { None = 0, FadeIn = 1, FromScale = 2 };
    enum class PressAnimType { None = 0, Scale = 1 };
    enum class HideAnimType { None = 0, FadeOut = 1, ToScale = 2 };

    TypeSound btnSound = TypeSound::None;
    bool unscaleTime = false;

    ShowAnimType showAnimType = ShowAnimType::None;
    float showAnimTime = 0.35f;
    float initScale = 0;
    bool separateAxisShowAnim = false;
    EasingType showAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve showAnimCurve = DefaultEasingCurve();
    EasingType showAnimXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve showAnimXAxisCurve = DefaultEasingCurve();
    EasingType showAnimYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve showAnimYAxisCurve = DefaultEasingCurve();

    PressAnimType pressAnimType = PressAnimType::None;
    float pressAnimTime = 0.2f;
    float releaseAnimTime = 0.2f;
    engine::Vec2 pressedTargetScale{0.95f, 0.95f};
    EasingType pressAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve pressAnimCurve = DefaultEasingCurve();
    EasingType releaseAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve releaseAnimCurve = DefaultEasingCurve();

    HideAnimType hideAnimType = HideAnimType::None;
    float hideAnimTime = 0.35f;
    float targetScale = 0;
    bool separateAxisHideAnim = false;
    EasingType hideAnimEasingType = EasingType::OutQuad;
    engine::AnimationCurve hideAnimCurve = DefaultEasingCurve();
    EasingType hideAnimXAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve hideAnimXAxisCurve = DefaultEasingCurve();
    EasingType hideAnimYAxisEasingType = EasingType::OutQuad;
    engine::AnimationCurve hideAnimYAxisCurve = DefaultEasingCurve();

    // onComplete may be empty. A fade without a canvas group does nothing
    // and never runs onComplete.
    void ShowAnim(std::function<void()> onComplete);
    void HideAnim(std::function<void()> onComplete);

    void Awake() override;
    void OnPointerDown(engine::ui::PointerEventData& event) override;
    void OnPointerUp(engine::ui::PointerEventData& event) override;

private:
    bool ButtonInteractable() const;
    engine::TweenHandle Timed(const engine::TweenHandle& tween) const;
    void StopTweens();

    engine::Ref<VLButton> _button;
    engine::Ref<engine::ui::CanvasGroup> _group;
};

}  // namespace game
