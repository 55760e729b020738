/*
 * Normalises the constructor's input so that a clip holds whole frames, a valid channel count and
 * a positive frequency.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <utility>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextClipId{1};
}

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int frequency)
    : _name(std::move(name)),
      _channels(channels == 2 ? 2 : 1),
      _frequency(frequency > 0 ? frequency : kDefaultFrequency),
      _samples(std::move(samples)),
      _id(nextClipId.fetch_add(1)) {
    // Seven stereo samples make three frames, so six are kept.
    _samples.resize(frameCount() * static_cast<std::size_t>(_channels));
}

}  // namespace engine
