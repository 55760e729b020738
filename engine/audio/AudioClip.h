#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: interleaved float PCM in [-1, 1], mono or stereo,
// 44.1 kHz unless told otherwise. Immutable once made; shared by the sources
// that play it and the backends that convert it.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    // channels is 1 or 2 (anything else is taken as 1); samples holds
    // frameCount * channels values, a trailing partial frame is dropped.
    AudioClip(std::string name, int channels, std::vector<float> samples, int frequency = kDefaultFrequency);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Samples per channel.
    std::size_t frameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    // Seconds.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(_frequency); }
    const std::vector<float>& samples() const { return _samples; }
    // Unique for the process: backends key their converted copies on it.
    std::uint64_t id() const { return _id; }

private:
    std::string _name;
    int _channels;
    int _frequency;
    std::vector<float> _samples;
    std::uint64_t _id;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
