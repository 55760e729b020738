#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2 * Pi;

double OutBounce(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75)
        return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double InBounce(double t) {
    return 1 - OutBounce(1 - t);
}

// The elastic phase shift for an amplitude that is at least 1 (smaller ones are raised to 1).
double ElasticShift(double& amplitude, double period) {
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / TwoPi * std::asin(1 / amplitude);
}

// time and period in seconds, t = time / duration.
double Elastic(Ease ease, double t, double duration, double amplitude, double period) {
    if (ease == Ease::InOutElastic) {
        if (period == 0)
            period = duration * (0.3 * 1.5);
        const double shift = ElasticShift(amplitude, period);
        const double half = t * 2 - 1;  // -1 .. 1 around the middle
        const double wave = std::sin((half * duration - shift) * TwoPi / period);
        if (half < 0)
            return -0.5 * amplitude * std::pow(2, 10 * half) * wave;
        return amplitude * std::pow(2, -10 * half) * wave * 0.5 + 1;
    }
    if (period == 0)
        period = duration * 0.3;
    const double shift = ElasticShift(amplitude, period);
    if (ease == Ease::InElastic) {
        const double back = t - 1;
        return -(amplitude * std::pow(2, 10 * back) * std::sin((back * duration - shift) * TwoPi / period));
    }
    return amplitude * std::pow(2, -10 * t) * std::sin((t * duration - shift) * TwoPi / period) + 1;
}

double Back(Ease ease, double t, double overshoot) {
    if (ease == Ease::InBack)
        return t * t * ((overshoot + 1) * t - overshoot);
    if (ease == Ease::OutBack) {
        t -= 1;
        return t * t * ((overshoot + 1) * t + overshoot) + 1;
    }
    const double s = overshoot * 1.525;
    t *= 2;
    if (t < 1)
        return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

// The Penner curves on normalised time t in (0, 1).
double Penner(Ease ease, double t, double duration, double overshoot, double period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -0.5 * (std::cos(Pi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 + std::pow(t - 1, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 + 4 * std::pow(t - 1, 3);
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return 1 - std::pow(t - 1, 4);
        case Ease::InOutQuart:
            return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(t - 1, 4);
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return 1 + std::pow(t - 1, 5);
        case Ease::InOutQuint:
            return t < 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5);
        case Ease::InExpo:
            return std::pow(2, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? 0.5 * std::pow(2, 10 * (2 * t - 1)) : 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? 0.5 * (1 - std::sqrt(1 - 4 * t * t))
                           : 0.5 * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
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
            return t < 0.5 ? InBounce(2 * t) * 0.5 : OutBounce(2 * t - 1) * 0.5 + 0.5;
        default:
            return -t * (t - 2);  // OutQuad, and Unset
    }
}

// One flash goes from 0 to 1, the next back to 0, and so on; each leg is shaped by `ease` (Linear, InQuad,
// OutQuad or InOutQuad). A weight above 0 makes the later flashes smaller and lifts their floor, below 0
// makes the early ones smaller.
double Flash(Ease ease, double time, double duration, double flashes, double weight) {
    const double legDuration = duration / flashes;
    const int leg = std::max(1, static_cast<int>(std::ceil(time / duration * flashes)));
    const bool rising = leg % 2 != 0;
    double s = (time - legDuration * (leg - 1)) / legDuration;  // 0 .. 1 within the leg
    if (!rising)
        s = 1 - s;
    double value = s;
    switch (ease) {
        case Ease::InFlash:
            value = s * s;
            break;
        case Ease::OutFlash:
            value = -s * (s - 2);
            break;
        case Ease::InOutFlash:
            value = s < 0.5 ? 2 * s * s : 1 - 2 * (1 - s) * (1 - s);
            break;
        default:
            break;
    }
    double weighted = 0;
    double floor = 0;
    if (weight > 0) {
        floor = (static_cast<long long>(flashes) % 2 != 0 ? 1.0 : 0.0) * leg / flashes;
        weighted = value * (flashes - leg) / flashes;
    } else if (weight < 0) {
        weight = -weight;
        weighted = value * leg / flashes;
    }
    value += (weighted - value) * weight + floor;
    return std::min(value, 1.0);
}

}  // namespace

bool IsValidEase(int value) {
    return value >= static_cast<int>(Ease::Unset) && value <= static_cast<int>(Ease::InOutFlash);
}

bool IsFlashEase(Ease ease) {
    return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

float EaseValue(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    if (!(duration > 0))
        return 1;
    if (!(time > 0))
        return 0;
    if (IsFlashEase(ease)) {
        const double flashes = std::max(1.0, std::trunc(static_cast<double>(overshootOrAmplitude)));
        return static_cast<float>(Flash(ease, std::min(time, duration), duration, flashes, period));
    }
    // The formulas meet their end points only up to rounding; the end of a tween must be its end value.
    if (time >= duration)
        return 1;
    return static_cast<float>(
        Penner(ease, static_cast<double>(time) / duration, duration, overshootOrAmplitude, period));
}

}  // namespace engine
