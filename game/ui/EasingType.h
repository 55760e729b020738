#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace game {

// The easing of an animation setting: the standard curves with the tween
// library's numbers (1 to 35), or Custom for the curve stored beside the setting.
enum class EasingType : int {
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    Custom = 36,
};

// The curve every curve setting starts with: the S-curve 3t² − 2t³ from (0, 0) to (1, 1).
inline engine::AnimationCurve DefaultEasingCurve() {
    return engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

// Gives the tween the curve when type is Custom, and the library's ease of the same number otherwise.
engine::TweenHandle ApplyEasing(const engine::TweenHandle& tween, EasingType type,
                                const engine::AnimationCurve& curve);

}  // namespace game
