/*
 * Designs second-order filters and runs them over samples as a difference equation. The three
 * designs share DesignFor and divide their coefficients by a0, so Process needs no a0 term.
 * Process carries the last two inputs and outputs from call to call; Apply clears them first,
 * while Retune leaves them alone.
 */
#include "engine/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/SynthBuffer.h"

namespace engine {

namespace {

struct Design {
    double cosW;
    double alpha;
};

// Cutoffs are kept below the Nyquist limit so a design never blows up.
Design DesignFor(float cutoff, float q, int frequency) {
    const double rate = frequency > 0 ? frequency : AudioClip::kDefaultFrequency;
    // At 44100 Hz the highest cutoff is 21609 Hz.
    const double hz = std::clamp(static_cast<double>(cutoff), 1.0, rate * 0.49);
    const double w = 2 * std::numbers::pi * hz / rate;
    // The floor on q keeps alpha finite when q is zero or negative.
    return {std::cos(w), std::sin(w) / (2 * std::max(static_cast<double>(q), 0.01))};
}

}  // namespace

SynthFilter::SynthFilter(double b0, double b1, double b2, double a1, double a2)
    : _b0(b0), _b1(b1), _b2(b2), _a1(a1), _a2(a2) {}

SynthFilter SynthFilter::LowPass(float cutoff, float q, int frequency) {
    const auto [cosW, alpha] = DesignFor(cutoff, q, frequency);
    const double a0 = 1 + alpha;
    // The b terms add up to the same as 1 + a1 + a2, so a constant signal passes at gain 1.
    return {(1 - cosW) / 2 / a0, (1 - cosW) / a0, (1 - cosW) / 2 / a0, -2 * cosW / a0, (1 - alpha) / a0};
}

SynthFilter SynthFilter::HighPass(float cutoff, float q, int frequency) {
    const auto [cosW, alpha] = DesignFor(cutoff, q, frequency);
    const double a0 = 1 + alpha;
    // The b terms cancel for a constant input, so any steady offset is removed.
    return {(1 + cosW) / 2 / a0, -(1 + cosW) / a0, (1 + cosW) / 2 / a0, -2 * cosW / a0, (1 - alpha) / a0};
}

SynthFilter SynthFilter::BandPass(float centre, float q, int frequency) {
    const auto [cosW, alpha] = DesignFor(centre, q, frequency);
    const double a0 = 1 + alpha;
    return {alpha / a0, 0, -alpha / a0, -2 * cosW / a0, (1 - alpha) / a0};
}

float SynthFilter::Process(float sample) {
    const double y = _b0 * sample + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older values must shift before the newer ones are overwritten.
    _x2 = _x1;
    _x1 = sample;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

void SynthFilter::Apply(SynthBuffer& buffer) {
    _x1 = _x2 = _y1 = _y2 = 0;
    for (float& sample : buffer.samples())
        sample = Process(sample);
}

void SynthFilter::Retune(const SynthFilter& design) {
    // Only coefficients change; dropping the history in mid-sound would make the output jump.
    _b0 = design._b0;
    _b1 = design._b1;
    _b2 = design._b2;
    _a1 = design._a1;
    _a2 = design._a2;
}

}  // namespace engine
