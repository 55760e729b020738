/*
 * Simulates playback with a map from id to voice whose positions Update moves on. A voice is
 * active exactly while it is in the map, so stopping and running out both erase it, and calls with
 * an ended id do nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

VoiceId SilentAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip)
        return 0;
    // Ids count up instead of being reused, so an old id does not reach a newer voice; 0 is left
    // to mean no voice.
    const VoiceId id = _nextVoice++;
    _voices[id] = Voice{clip, std::clamp(volume, 0.0f, 1.0f), loop};
    return id;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioBackend::Pause(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end())
        it->second.paused = true;
}

void SilentAudioBackend::Resume(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end())
        it->second.paused = false;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    _voices.erase(voice);
}

bool SilentAudioBackend::IsActive(VoiceId voice) const {
    return _voices.contains(voice);
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

void SilentAudioBackend::Update(float realDeltaTime) {
    const float dt = std::max(realDeltaTime, 0.0f);
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        const float length = voice.clip->length();
        if (!voice.paused)
            voice.position += dt;
        // A loop without length ends too, which also keeps fmod below from dividing by zero.
        const bool ended = voice.position >= length && (!voice.loop || length <= 0);
        // The overshoot is kept: a 1 s loop at 0.9 moved by 0.3 lands on 0.2.
        if (!ended && voice.loop && voice.position >= length)
            voice.position = std::fmod(voice.position, length);
        it = ended ? _voices.erase(it) : std::next(it);
    }
}

}  // namespace engine
