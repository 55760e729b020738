#include "platform/headless/RecordingAudioBackend.h"

#include <algorithm>

namespace platform {

engine::VoiceId RecordingAudioBackend::Play(const engine::AudioClipPtr& clip, float volume, bool loop) {
    const engine::VoiceId voice = SilentAudioBackend::Play(clip, volume, loop);
    if (voice)
        _played.push_back({voice, clip->name(), std::clamp(volume, 0.0f, 1.0f), loop});
    return voice;
}

int RecordingAudioBackend::CountPlayed(const std::string& name) const {
    return static_cast<int>(std::count_if(_played.begin(), _played.end(),
                                          [&name](const Played& entry) { return entry.clip == name; }));
}

}  // namespace platform
