/*
 * Makes clips from float samples, kept either as floats or as 16-bit steps. Both constructors
 * correct the channel count and frequency, take a fresh id and cut the data to whole frames, so
 * that readers can index by frame without checking for a partial one.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Starts at 1 and is atomic, so clips made on different threads still get different ids.
std::atomic<std::uint64_t> nextClipId{1};

int ValidChannels(int channels) {
    return channels == 2 ? 2 : 1;
}

int ValidFrequency(int frequency) {
    return frequency > 0 ? frequency : AudioClip::kDefaultFrequency;
}

// Whole frames only.
template <typename Sample>
void DropPartialFrame(std::vector<Sample>& samples, int channels) {
    // The integer division rounds down: 5 stereo samples give 2 frames, so 4 samples are kept.
    samples.resize(samples.size() / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int frequency)
    : _name(std::move(name)),
      _channels(ValidChannels(channels)),
      _frequency(ValidFrequency(frequency)),
      _samples(std::move(samples)),
      _id(nextClipId.fetch_add(1)) {
    DropPartialFrame(_samples, _channels);
}

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples, int frequency)
    : _name(std::move(name)),
      _channels(ValidChannels(channels)),
      _frequency(ValidFrequency(frequency)),
      _pcm16Held(true),
      _pcm16(std::move(samples)),
      _id(nextClipId.fetch_add(1)) {
    DropPartialFrame(_pcm16, _channels);
}

std::shared_ptr<const AudioClip> AudioClip::Pcm16(std::string name, int channels,
                                                  const std::vector<float>& samples, int frequency) {
    std::vector<std::int16_t> steps(samples.size());
    std::transform(samples.begin(), samples.end(), steps.begin(), [](float value) {
        // NaN is caught first because clamp would let it through and lround has no defined result
        // for it.
        const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
        // 0.5 becomes 16383.5 and rounds to 16384; -1 becomes -32767, so -32768 does not occur.
        return static_cast<std::int16_t>(std::lround(clamped * kPcm16Scale));
    });
    // The 16-bit constructor is private, so make_shared could not call it.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, std::move(steps), frequency));
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> values(sampleCount());
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = sample(index);
    return values;
}

}  // namespace engine
