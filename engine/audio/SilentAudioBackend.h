#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend without a device: voices run on the frame clock for their clip's
// length (looping ones until stopped) and make no sound. Used when there is
// no sound device, in headless runs, and as the base of recording backends,
// so that the game sees the same voice lifetimes with or without speakers.
class SilentAudioBackend : public AudioBackend {
public:
    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsActive(VoiceId voice) const override;
    void Update(float realDeltaTime) override;

    // What a voice is doing, for tests and tools.
    struct Voice {
        AudioClipPtr clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        float position = 0;  // seconds into the clip
    };
    // The voice, or null once it has ended.
    const Voice* Find(VoiceId voice) const;
    const std::map<VoiceId, Voice>& voices() const { return _voices; }

private:
    std::map<VoiceId, Voice> _voices;
    VoiceId _nextVoice = 1;
};

}  // namespace engine
