#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

class SynthBuffer;

// A second-order filter (the usual "biquad" designs): low-pass and
// high-pass to shape noise and soften waves, band-pass to carve vowel
// formants. Frequencies in Hz; q sets the sharpness (0.707 is flat).
class SynthFilter {
public:
    static SynthFilter LowPass(float cutoff, float q = 0.7071f, int frequency = AudioClip::kDefaultFrequency);
    static SynthFilter HighPass(float cutoff, float q = 0.7071f,
                                int frequency = AudioClip::kDefaultFrequency);
    // Unity gain at the centre.
    static SynthFilter BandPass(float centre, float q, int frequency = AudioClip::kDefaultFrequency);

    // Filters one sample; the filter keeps its state between calls.
    float Process(float sample);
    // Filters the buffer in place from a clean state.
    void Apply(SynthBuffer& buffer);
    // Takes design's response and keeps this filter's state, for a filter
    // that sweeps while it runs (retune every few samples).
    void Retune(const SynthFilter& design);

private:
    SynthFilter(double b0, double b1, double b2, double a1, double a2);

    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace engine
