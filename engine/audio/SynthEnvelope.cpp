#include "engine/audio/SynthEnvelope.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Falls from 1 to 0 as progress goes from 0 to 1, bent by curve.
float Fall(float progress, float curve) {
    const float left = 1 - std::clamp(progress, 0.0f, 1.0f);
    // The usual bends without a power per sample.
    if (curve == 1)
        return left;
    if (curve == 2)
        return left * left;
    return std::pow(left, std::max(curve, 0.01f));
}

}  // namespace

float SynthEnvelope::At(float t, float hold) const {
    if (t < 0)
        return 0;
    const float holdTime = std::max(hold, 0.0f);
    auto held = [this](float time) {
        if (time < attack)
            return attack > 0 ? time / attack : 1.0f;
        const float intoDecay = time - attack;
        if (intoDecay < decay)
            return sustain + (1 - sustain) * Fall(intoDecay / decay, curve);
        return sustain;
    };
    if (t < holdTime)
        return held(t);
    if (release <= 0)
        return 0;
    return held(holdTime) * Fall((t - holdTime) / release, curve);
}

float SynthEnvelope::Length(float hold) const {
    return std::max(hold, 0.0f) + std::max(release, 0.0f);
}

SynthEnvelope SynthEnvelope::Percussive(float attack, float decay, float curve) {
    // Held through attack and decay, then the release only cuts the last of the tail.
    return {.attack = attack, .decay = decay, .sustain = 0, .release = 0.01f, .curve = curve};
}

}  // namespace engine
