#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: interleaved PCM in [-1, 1], mono or stereo, 44.1 kHz
// unless told otherwise, held as floats or, for long sounds such as music,
// as 16-bit samples in half the memory. Immutable once made; shared by the
// sources that play it and the backends that convert it.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;
    // The step of a 16-bit sample: full scale is 32767 of them.
    static constexpr float kPcm16Scale = 32767.0f;

    // channels is 1 or 2 (anything else is taken as 1); samples holds
    // frameCount * channels values, a trailing partial frame is dropped.
    AudioClip(std::string name, int channels, std::vector<float> samples, int frequency = kDefaultFrequency);
    // The same sound kept as 16-bit samples: each value, clamped to [-1, 1],
    // rounded to the nearest step (about 96 dB below full scale, as fine as
    // the sound device's own 16-bit output).
    static std::shared_ptr<const AudioClip> Pcm16(std::string name, int channels,
                                                  const std::vector<float>& samples,
                                                  int frequency = kDefaultFrequency);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Samples per channel.
    std::size_t frameCount() const { return sampleCount() / static_cast<std::size_t>(_channels); }
    // Seconds.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(_frequency); }
    bool isPcm16() const { return _pcm16Held; }
    // Interleaved values in either form; one of the two is empty.
    const std::vector<float>& floatSamples() const { return _samples; }
    const std::vector<std::int16_t>& pcm16Samples() const { return _pcm16; }
    std::size_t sampleCount() const { return _pcm16Held ? _pcm16.size() : _samples.size(); }
    // The interleaved value at index as a float, whichever form holds it.
    float sample(std::size_t index) const {
        return _pcm16Held ? static_cast<float>(_pcm16[index]) / kPcm16Scale : _samples[index];
    }
    // Every value as a float (a copy).
    std::vector<float> Samples() const;
    // Unique for the process: backends key their converted copies on it.
    std::uint64_t id() const { return _id; }

private:
    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples, int frequency);

    std::string _name;
    int _channels;
    int _frequency;
    bool _pcm16Held = false;
    std::vector<float> _samples;
    std::vector<std::int16_t> _pcm16;
    std::uint64_t _id;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
