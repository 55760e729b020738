/*
 * Turns an easing setting into a tween's ease, by curve or by number.
 */
#include "game/ui/EasingType.h"

namespace game {

engine::TweenHandle ApplyEasing(const engine::TweenHandle& tween, EasingType type,
                                const engine::AnimationCurve& curve) {
    if (type == EasingType::Custom)
        return tween.SetEase(curve);
    int number = static_cast<int>(type);
    // A number the library does not accept falls back to OutQuad.
    return tween.SetEase(engine::IsValidEase(number) ? static_cast<engine::Ease>(number)
                                                     : engine::Ease::OutQuad);
}

}  // namespace game
