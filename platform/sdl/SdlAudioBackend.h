#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"

namespace platform {

// Sound through SDL_mixer's device: one hook feeds it the game's own mix
// (engine::AudioMixer, music and effects together, with headroom and a
// limiter so that a busy moment never clips). The hook runs on the audio
// thread; every call here takes the same lock.
//
// Opening the device can fail (no sound card, a remote session): that is
// logged once and the backend goes on silently, with voices lasting their
// clip's length on the frame clock exactly as with a device.
class SdlAudioBackend : public engine::AudioBackend {
public:
    // Opens the default device at 44.1 kHz stereo.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // A device is open and sound is heard.
    bool open() const { return _open; }

    engine::VoiceId Play(const engine::AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void Pause(engine::VoiceId voice) override;
    void Resume(engine::VoiceId voice) override;
    void Stop(engine::VoiceId voice) override;
    bool IsActive(engine::VoiceId voice) const override;
    void Update(float realDeltaTime) override;

private:
    // The device's callback: bytes of signed 16-bit samples to fill.
    static void Fill(void* backend, std::uint8_t* stream, int bytes);

    bool _open = false;
    bool _subsystemStarted = false;
    bool _warnedFull = false;
    int _deviceFrequency = 0;
    int _deviceChannels = 0;
    mutable std::mutex _lock;
    engine::AudioMixer _mixer;
    std::vector<float> _scratch;         // the audio thread's stereo buffer
    engine::SilentAudioBackend _silent;  // stands in when no device could be opened
};

}  // namespace platform
