/*
 * Edits an array of float samples in place: times become sample counts through IndexOf, other
 * buffers are added in, and ToClip hands over the result. Mixing sums without a limit and without
 * rate conversion, so levels are brought down afterwards, for example with Normalize.
 */
#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace engine {

SynthBuffer::SynthBuffer(float seconds, int frequency)
    : _frequency(frequency > 0 ? frequency : AudioClip::kDefaultFrequency) {
    // Needs _frequency already set, since IndexOf multiplies by it.
    Resize(seconds);
}

std::size_t SynthBuffer::IndexOf(float seconds) const {
    // Written as a negation so that NaN also gives 0.
    if (!(seconds > 0))
        return 0;
    // Rounding matters because 0.7f is slightly below 0.7: truncation would give 30869 samples at
    // 44100 Hz instead of 30870.
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * _frequency));
}

void SynthBuffer::Mix(const SynthBuffer& other, float atSeconds, float gain) {
    const std::size_t start = IndexOf(atSeconds);
    if (_samples.size() < start + other.size())
        _samples.resize(start + other.size(), 0.0f);
    for (std::size_t index = 0; index < other.size(); ++index)
        _samples[start + index] += other._samples[index] * gain;
}

void SynthBuffer::MixWrapped(const SynthBuffer& other, float atSeconds, float gain) {
    if (_samples.empty())
        return;
    // In a buffer of 10 samples, 4 samples mixed from index 8 land on 8, 9, 0 and 1.
    const std::size_t start = IndexOf(atSeconds) % _samples.size();
    for (std::size_t index = 0; index < other.size(); ++index) {
        _samples[(start + index) % _samples.size()] += other._samples[index] * gain;
    }
}

void SynthBuffer::Scale(float gain) {
    for (float& sample : _samples)
        sample *= gain;
}

void SynthBuffer::Normalize(float peak) {
    float loudest = 0;
    for (float sample : _samples)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest > 0)
        Scale(peak / loudest);
}

void SynthBuffer::Saturate(float drive) {
    if (!(drive > 0))
        return;
    // Dividing by this keeps 1 at 1 while quieter samples rise: with drive 2, 0.5 becomes about
    // 0.79.
    const float norm = std::tanh(drive);
    for (float& sample : _samples)
        sample = std::tanh(drive * sample) / norm;
}

void SynthBuffer::FadeIn(float seconds) {
    const std::size_t length = std::min(IndexOf(seconds), _samples.size());
    for (std::size_t index = 0; index < length; ++index) {
        // Over 4 samples the factors are 0, 0.25, 0.5 and 0.75; the next sample is untouched.
        _samples[index] *= static_cast<float>(index) / static_cast<float>(length);
    }
}

void SynthBuffer::FadeOut(float seconds) {
    const std::size_t length = std::min(IndexOf(seconds), _samples.size());
    const std::size_t first = _samples.size() - length;
    for (std::size_t index = 0; index < length; ++index) {
        // Mirrors FadeIn, so the very last sample is exactly 0.
        _samples[first + index] *= static_cast<float>(length - index - 1) / static_cast<float>(length);
    }
}

void SynthBuffer::Resize(float seconds) {
    _samples.resize(IndexOf(seconds), 0.0f);
}

AudioClipPtr SynthBuffer::ToClip(std::string name) const {
    return std::make_shared<AudioClip>(std::move(name), 1, _samples, _frequency);
}

}  // namespace engine
