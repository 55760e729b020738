/*
 * Maps elapsed seconds to eased progress with formulas that keep no state between calls. EaseValue
 * settles spans and times that are not positive, then chooses a path. Flash eases go to Flash with
 * the time clamped to the span; the others go to Penner as a fraction of the span, after the end
 * has been answered with exactly 1. Penner passes the elastic, back and bounce shapes on to their
 * own helpers. The last two parameters change meaning with the ease.
 */
#include "engine/tween/Ease.h"

#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float TwoPi = 2 * Mathf::Pi;

template <int N>
float Power(float x) {
    float product = x;
    for (int factor = 1; factor < N; ++factor)
        product *= x;
    return product;
}

// Four parabolas with the same steepness k. As k is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75. Each later one is centred on its own span and lifted so that it touches 1 at both borders,
// with lows of 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f)
        return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// The elastic phase shift for an amplitude that is at least 1 (smaller ones are raised to 1).
float ElasticShift(float& amplitude, float period) {
    // Raised through the reference, because the caller's formula must use the amplitude that the
    // shift was computed for.
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    // Makes the sine at time 0 equal -1 / amplitude, so that amplitude times sine cancels the + 1
    // of OutElastic. An amplitude of 2 gives period / 12.
    return period / TwoPi * Mathf::Asin(1 / amplitude);
}

// time and period in seconds, t = time / duration.
float Elastic(Ease ease, float t, float duration, float amplitude, float period) {
    if (ease == Ease::InOutElastic) {
        if (period == 0)
            period = duration * (0.3f * 1.5f);
        const float shift = ElasticShift(amplitude, period);
        const float half = t * 2 - 1;  // -1 .. 1 around the middle
        const float wave = Mathf::Sin((half * duration - shift) * TwoPi / period);
        // At the middle the wave is -1 / amplitude, so both branches meet at 0.5.
        if (half < 0)
            return -0.5f * amplitude * Mathf::Pow(2.0f, 10 * half) * wave;
        return amplitude * Mathf::Pow(2.0f, -10 * half) * wave * 0.5f + 1;
    }
    if (period == 0)
        period = duration * 0.3f;
    const float shift = ElasticShift(amplitude, period);
    if (ease == Ease::InElastic) {
        const float back = t - 1;
        return -(amplitude * Mathf::Pow(2.0f, 10 * back) *
                 Mathf::Sin((back * duration - shift) * TwoPi / period));
    }
    return amplitude * Mathf::Pow(2.0f, -10 * t) * Mathf::Sin((t * duration - shift) * TwoPi / period) + 1;
}

float Back(Ease ease, float t, float overshoot) {
    if (ease == Ease::InBack)
        return t * t * ((overshoot + 1) * t - overshoot);
    if (ease == Ease::OutBack) {
        t -= 1;
        return t * t * ((overshoot + 1) * t + overshoot) + 1;
    }
    // Each half is scaled by 0.5, which would also halve the dip; the larger s keeps it near
    // InBack's, about -0.1 with the default overshoot.
    const float s = overshoot * 1.525f;
    t *= 2;
    if (t < 1)
        return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// The Penner curves on normalised time t in (0, 1).
float Penner(Ease ease, float t, float duration, float overshoot, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - Mathf::Cos(t * Mathf::Pi / 2);
        case Ease::OutSine:
            return Mathf::Sin(t * Mathf::Pi / 2);
        case Ease::InOutSine:
            return -0.5f * (Mathf::Cos(Mathf::Pi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            // t - 1 is negative, so its odd power is added to 1, while the even power in OutQuart
            // is subtracted. At 0.5 this gives 0.875.
            return 1 + Power<3>(t - 1);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 + 4 * Power<3>(t - 1);
        case Ease::InQuart:
            return Power<4>(t);
        case Ease::OutQuart:
            return 1 - Power<4>(t - 1);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * Power<4>(t) : 1 - 8 * Power<4>(t - 1);
        case Ease::InQuint:
            return Power<5>(t);
        case Ease::OutQuint:
            return 1 + Power<5>(t - 1);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * Power<5>(t) : 1 + 16 * Power<5>(t - 1);
        case Ease::InExpo:
            return Mathf::Pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - Mathf::Pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * Mathf::Pow(2.0f, 10 * (2 * t - 1))
                            : 0.5f * (2 - Mathf::Pow(2.0f, -10 * (2 * t - 1)));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                            : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t, duration, overshoot, period);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t, overshoot);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(2 * t) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
        default:
            return -t * (t - 2);  // OutQuad, and Unset
    }
}

// One flash goes from 0 to 1, the next back to 0, and so on; each leg is shaped by `ease` (Linear, InQuad,
// OutQuad or InOutQuad). A weight above 0 makes the later flashes smaller and lifts their floor, below 0
// makes the early ones smaller.
float Flash(Ease ease, float time, float duration, float flashes, float weight) {
    const float legDuration = duration / flashes;
    // A time on a border belongs to the leg that ends there. With 2 flashes over 1 second, 0.5 is
    // the peak of leg 1, and 0.75 is leg 2, halfway down.
    const int leg = std::max(1, static_cast<int>(std::ceil(time / duration * flashes)));
    const bool rising = leg % 2 != 0;
    float s = (time - legDuration * (leg - 1)) / legDuration;  // 0 .. 1 within the leg
    if (!rising)
        s = 1 - s;
    float value = s;
    switch (ease) {
        case Ease::InFlash:
            value = s * s;
            break;
        case Ease::OutFlash:
            value = -s * (s - 2);
            break;
        case Ease::InOutFlash:
            value = s < 0.5f ? 2 * s * s : 1 - 2 * (1 - s) * (1 - s);
            break;
        default:
            break;
    }
    float weighted = 0;
    float floor = 0;
    if (weight > 0) {
        // An odd number of flashes ends on a rising leg, which weight 1 would shrink to nothing:
        // with 3 flashes the last factor is (3 - 3) / 3. The floor of 3 / 3 brings that end back
        // to 1.
        floor = (static_cast<int>(flashes) % 2 != 0 ? 1.0f : 0.0f) * leg / flashes;
        weighted = value * (flashes - leg) / flashes;
    } else if (weight < 0) {
        weight = -weight;
        weighted = value * leg / flashes;
    }
    value += (weighted - value) * weight + floor;
    return std::min(value, 1.0f);
}

}  // namespace

bool IsValidEase(int value) {
    return value >= static_cast<int>(Ease::Unset) && value <= static_cast<int>(Ease::InOutFlash);
}

bool IsFlashEase(Ease ease) {
    return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

float EaseValue(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    // The negated comparison also catches NaN. Testing the span before the time makes an empty
    // span count as finished even at time 0.
    if (!(duration > 0))
        return 1;
    if (!(time > 0))
        return 0;
    // Must come before the end check below, since two flashes end at 0, not 1. Clamping the time
    // prevents extra legs past the end.
    if (IsFlashEase(ease)) {
        // Whole flashes only; a million already blurs into a steady half value.
        float flashes = std::min(std::trunc(overshootOrAmplitude), 1e6f);
        // Also replaces a NaN count, which passes through trunc and min unchanged. The default
        // 1.70158 truncates to one flash.
        if (!(flashes >= 1))
            flashes = 1;
        return Flash(ease, std::min(time, duration), duration, flashes, period);
    }
    // The formulas meet their end points only up to rounding; the end of a tween must be its end value.
    if (time >= duration)
        return 1;
    return Penner(ease, time / duration, duration, overshootOrAmplitude, period);
}

}  // namespace engine
