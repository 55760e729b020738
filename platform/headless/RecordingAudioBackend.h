#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"

namespace platform {

// The headless sound backend: silent like SilentAudioBackend (voices last
// their clip's length on the frame clock), and it keeps a log of every voice
// started, so tests and automation runs can tell what the game played.
class RecordingAudioBackend : public engine::SilentAudioBackend {
public:
    struct Played {
        engine::VoiceId voice = 0;
        std::string clip;  // the clip's name
        float volume = 0;  // at the start
        bool loop = false;
    };

    engine::VoiceId Play(const engine::AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void Pause(engine::VoiceId voice) override;
    void Resume(engine::VoiceId voice) override;
    void Stop(engine::VoiceId voice) override;
    void Update(float realDeltaTime) override;

    // From now on, mixes the voices started after this call through the
    // game's mixer (44.1 kHz stereo) as the frames pass.
    void RecordMix();
    // Statistics of the mix so far (zero without RecordMix).
    struct MixStats {
        double seconds = 0;
        float peak = 0;           // the largest output sample (the device's full scale is 1)
        float unlimitedPeak = 0;  // the same without headroom and limiter
        std::size_t samplesAtFullScale = 0;
    };
    MixStats mixStats() const;

    const std::vector<Played>& played() const { return _played; }
    // How many voices of the clip named name have been started.
    int CountPlayed(const std::string& name) const;
    void ClearLog() { _played.clear(); }

private:
    std::vector<Played> _played;
    std::unique_ptr<engine::AudioMixer> _mixer;
    std::map<engine::VoiceId, engine::VoiceId> _mixVoices;  // this backend's voice to the mixer's
    std::vector<float> _buffer;
    double _pendingFrames = 0;
    MixStats _stats;
};

}  // namespace platform
