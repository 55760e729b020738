#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A mono sound being built by the synthesiser: float samples at a fixed rate
// (44.1 kHz unless told otherwise). Times are in seconds; mixing grows the
// buffer as needed.
class SynthBuffer {
public:
    explicit SynthBuffer(float seconds = 0, int frequency = AudioClip::kDefaultFrequency);

    int frequency() const { return _frequency; }
    std::size_t size() const { return _samples.size(); }
    float duration() const { return static_cast<float>(_samples.size()) / static_cast<float>(_frequency); }
    std::vector<float>& samples() { return _samples; }
    const std::vector<float>& samples() const { return _samples; }
    // The sample index of a time, rounded to the nearest sample (never negative).
    std::size_t IndexOf(float seconds) const;

    // Adds other (of the same rate) starting at atSeconds, times gain.
    void Mix(const SynthBuffer& other, float atSeconds, float gain = 1);
    // Like Mix, but without growing: whatever runs past the end comes back in
    // at the start, so a loop's last notes ring on into its first beat.
    void MixWrapped(const SynthBuffer& other, float atSeconds, float gain = 1);
    void Scale(float gain);
    // Scales so the loudest sample reaches peak; silence stays silent.
    void Normalize(float peak);
    // Soft clipping: tanh(drive * x) / tanh(drive); gentle loudness without hard edges.
    void Saturate(float drive);
    // Linear ramps at either end, against clicks.
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    // Cuts or pads with silence to exactly seconds.
    void Resize(float seconds);

    // A finished clip of these samples (mono).
    AudioClipPtr ToClip(std::string name) const;

private:
    int _frequency;
    std::vector<float> _samples;
};

}  // namespace engine
