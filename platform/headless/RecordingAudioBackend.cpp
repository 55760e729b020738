/*
 * Logs the voices started on the silent backend and, once RecordMix has created a mixer, plays new
 * ones into it as well to measure the sound. Callers only see the silent backend's voice ids;
 * _mixVoices translates them for the mixer, and control calls go to the base class first.
 */
#include "platform/headless/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace platform {

engine::VoiceId RecordingAudioBackend::Play(const engine::AudioClipPtr& clip, float volume, bool loop) {
    const engine::VoiceId voice = SilentAudioBackend::Play(clip, volume, loop);
    // The log holds the volume clamped to 0..1, while the base class and the mixer receive it as
    // passed.
    if (voice)
        _played.push_back({voice, clip->name(), std::clamp(volume, 0.0f, 1.0f), loop});
    if (voice && _mixer) {
        if (const engine::VoiceId mixed = _mixer->Play(clip, volume, loop))
            _mixVoices[voice] = mixed;
    }
    return voice;
}

namespace {

// The mixer's voice of a recorded one, or 0.
engine::VoiceId MixVoice(const std::map<engine::VoiceId, engine::VoiceId>& voices, engine::VoiceId voice) {
    // A voice started before RecordMix, or one for which the mixer returned 0, has no entry here.
    auto found = voices.find(voice);
    return found == voices.end() ? 0 : found->second;
}

}  // namespace

void RecordingAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
    SilentAudioBackend::SetVolume(voice, volume);
    if (_mixer)
        _mixer->SetVolume(MixVoice(_mixVoices, voice), volume);
}

void RecordingAudioBackend::Pause(engine::VoiceId voice) {
    SilentAudioBackend::Pause(voice);
    if (_mixer)
        _mixer->Pause(MixVoice(_mixVoices, voice));
}

void RecordingAudioBackend::Resume(engine::VoiceId voice) {
    SilentAudioBackend::Resume(voice);
    if (_mixer)
        _mixer->Resume(MixVoice(_mixVoices, voice));
}

void RecordingAudioBackend::Stop(engine::VoiceId voice) {
    SilentAudioBackend::Stop(voice);
    if (_mixer)
        _mixer->Stop(MixVoice(_mixVoices, voice));
    _mixVoices.erase(voice);
}

void RecordingAudioBackend::Update(float realDeltaTime) {
    if (_mixer && realDeltaTime > 0) {
        // The fraction of a frame is carried to the next update, so cutting to whole frames loses
        // no time. A step of 1/64 s at 44.1 kHz is 689.0625 frames: 689 are rendered and 0.0625
        // waits.
        _pendingFrames += static_cast<double>(realDeltaTime) * engine::AudioClip::kDefaultFrequency;
        const auto frames = static_cast<std::size_t>(_pendingFrames);
        _pendingFrames -= static_cast<double>(frames);
        _buffer.resize(frames * 2);
        _mixer->Render(_buffer.data(), frames, engine::AudioClip::kDefaultFrequency);
        for (float sample : _buffer) {
            _stats.peak = std::max(_stats.peak, std::abs(sample));
            _stats.samplesAtFullScale += std::abs(sample) >= 1.0f;
        }
        _stats.seconds += static_cast<double>(frames) / engine::AudioClip::kDefaultFrequency;
        _stats.unlimitedPeak = _mixer->unlimitedPeak();
    }
    SilentAudioBackend::Update(realDeltaTime);
    // Runs after the base class has advanced its voices, so those that ended in this step lose
    // their mapping now.
    for (auto it = _mixVoices.begin(); it != _mixVoices.end();)
        it = IsActive(it->first) ? std::next(it) : _mixVoices.erase(it);
}

void RecordingAudioBackend::RecordMix() {
    // A second call keeps the running mixer, its voices and the statistics.
    if (!_mixer)
        _mixer = std::make_unique<engine::AudioMixer>();
}

RecordingAudioBackend::MixStats RecordingAudioBackend::mixStats() const {
    return _stats;
}

int RecordingAudioBackend::CountPlayed(const std::string& name) const {
    return static_cast<int>(std::count_if(_played.begin(), _played.end(),
                                          [&name](const Played& entry) { return entry.clip == name; }));
}

}  // namespace platform
