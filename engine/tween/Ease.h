#pragma once

namespace engine {

// The easing curves of a tween. The numbers are part of the content format (panel and button animation
// settings store them), so they never change: Unset 0, Linear 1, then In, Out and InOut of Sine, Quad,
// Cubic, Quart, Quint, Expo, Circ, Elastic, Back and Bounce (2 to 31), then the four Flash eases (32 to
// 35). Unset plays as OutQuad.
enum class Ease : int {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The Back overshoot and the Elastic amplitude a tween starts with.
inline constexpr float DefaultEaseOvershoot = 1.70158f;

// True for the numbers 0 to 35 (content files are checked with it before casting).
bool IsValidEase(int value);
bool IsFlashEase(Ease ease);

// Eased progress of `time` seconds into a span of `duration` seconds: 0 at time 0 and exactly 1 at the end
// for every curve but the Flash ones (an even number of flashes ends back at 0). A span of 0 or less gives 1.
// - overshootOrAmplitude: the Back overshoot; the Elastic amplitude (below 1 counts as 1); for the Flash
//   eases the number of flashes (its whole part, at least 1).
// - period: the Elastic period in seconds (0 means 0.3 x duration, 0.45 x for InOutElastic); for the Flash
//   eases the weight from -1 to 1 that makes the flashes fade in or out (0: all flashes full).
// With the defaults the Flash eases play one flash: Flash as Linear, InFlash as InQuad, OutFlash as
// OutQuad, InOutFlash as InOutQuad.
float EaseValue(Ease ease, float time, float duration, float overshootOrAmplitude = DefaultEaseOvershoot,
                float period = 0);

}  // namespace engine
