/*
 * Mixes the playing voices into one interleaved stereo buffer. Play files a voice under a fresh
 * id, and the setters change that entry, so their effect is heard from the next Render. Render
 * clears the buffer, lets MixVoice add each unpaused voice and move its position on, then passes
 * the sum frame by frame through the limiter, whose gain carries over between calls.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kReleaseSeconds = 0.2f;

float AsFloat(float sample) {
    return sample;
}

float AsFloat(std::int16_t sample) {
    return static_cast<float>(sample) / AudioClip::kPcm16Scale;
}

}  // namespace

// Adds frames of the voice's clip (whose samples are these) at its volume,
// moving it on; true when a voice that does not loop has ended.
template <typename Sample>
bool AudioMixer::MixVoice(Voice& voice, const std::vector<Sample>& samples, float* stereo, std::size_t frames,
                          double outputRate) {
    const AudioClip& clip = *voice.clip;
    const std::size_t length = clip.frameCount();
    const int channels = clip.channels();
    // Clip frames per output frame: a 22050 Hz clip at 44100 Hz moves 0.5, so every second output
    // frame falls halfway between two clip frames.
    const double step = clip.frequency() / outputRate;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Tested before a frame is read, so a voice that reaches its end exactly with the buffer
        // stays active until the next Render.
        if (voice.position >= static_cast<double>(length)) {
            if (!voice.loop)
                return true;
            // Keeps the overshoot, so the loop does not drift: position 100.5 in a clip of 100
            // frames goes on at 0.5. The length is not zero here, as Play refuses empty clips.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const auto blend = static_cast<float>(voice.position - static_cast<double>(index));
        // The last frame blends into the first one when looping, which avoids a click at the seam;
        // otherwise it blends with itself and no sample past the end is read.
        const std::size_t next = index + 1 < length ? index + 1 : (voice.loop ? 0 : index);
        const auto at = [&](std::size_t where, int channel) {
            return AsFloat(
                samples[where * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)]);
        };
        const int right = channels > 1 ? 1 : 0;
        stereo[frame * 2] += voice.volume * (at(index, 0) + (at(next, 0) - at(index, 0)) * blend);
        stereo[frame * 2 + 1] +=
            voice.volume * (at(index, right) + (at(next, right) - at(index, right)) * blend);
        voice.position += step;
    }
    return false;
}

void PeakLimiter::Process(float& left, float& right, int frequency) {
    left *= kHeadroom;
    right *= kHeadroom;
    // Recover towards 1 a little every frame, then drop at once to what this frame needs.
    _gain = std::min(1.0f, _gain + 1.0f / (kReleaseSeconds * static_cast<float>(std::max(frequency, 1))));
    const float peak = std::max(std::abs(left), std::abs(right));
    // A peak of 2 is 1.2 after the headroom, so a gain of 1 drops to about 0.74 and the output
    // lands on 0.89. The peak cannot be zero inside this branch.
    if (peak * _gain > kCeiling)
        _gain = kCeiling / peak;
    left *= _gain;
    right *= _gain;
}

VoiceId AudioMixer::Play(const AudioClipPtr& clip, float volume, bool loop) {
    // Paused voices count towards the limit too, as they keep their entry.
    if (!clip || clip->frameCount() == 0 || _voices.size() >= kMaxVoices)
        return 0;
    // Ids start at 1, which leaves 0 free to mean that nothing was started.
    const VoiceId id = _nextVoice++;
    _voices[id] = Voice{clip, std::clamp(volume, 0.0f, 1.0f), loop, false, 0};
    return id;
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    if (auto found = _voices.find(voice); found != _voices.end())
        found->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::Pause(VoiceId voice) {
    if (auto found = _voices.find(voice); found != _voices.end())
        found->second.paused = true;
}

void AudioMixer::Resume(VoiceId voice) {
    if (auto found = _voices.find(voice); found != _voices.end())
        found->second.paused = false;
}

void AudioMixer::Stop(VoiceId voice) {
    _voices.erase(voice);
}

bool AudioMixer::IsActive(VoiceId voice) const {
    return _voices.count(voice) != 0;
}

void AudioMixer::Render(float* stereo, std::size_t frames, int frequency) {
    // MixVoice only adds to the buffer, so whatever it held before must go first.
    std::fill(stereo, stereo + frames * 2, 0.0f);
    const double outputRate = std::max(frequency, 1);
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        // A paused voice keeps its position and resumes from there.
        if (voice.paused) {
            ++it;
            continue;
        }
        const AudioClip& clip = *voice.clip;
        const bool ended = clip.isPcm16() ? MixVoice(voice, clip.pcm16Samples(), stereo, frames, outputRate)
                                          : MixVoice(voice, clip.floatSamples(), stereo, frames, outputRate);
        it = ended ? _voices.erase(it) : std::next(it);
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Must come before the limiter, which overwrites these samples.
        _unlimitedPeak =
            std::max({_unlimitedPeak, std::abs(stereo[frame * 2]), std::abs(stereo[frame * 2 + 1])});
        _limiter.Process(stereo[frame * 2], stereo[frame * 2 + 1], frequency);
    }
}

}  // namespace engine
