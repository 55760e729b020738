#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

struct Mix_Chunk;

namespace platform {

// Sound through SDL_mixer: every voice is a mixer channel, music included (a
// looping channel). Clips are converted once to the device's format and kept
// for the run.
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
    struct Chunk {
        engine::AudioClipPtr clip;  // keeps the clip alive with its converted copy
        std::vector<std::uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const engine::AudioClipPtr& clip);
    // The mixer channel the voice still owns, or -1.
    int ChannelOf(engine::VoiceId voice) const;

    bool _open = false;
    bool _subsystemStarted = false;
    bool _warnedNoChannel = false;
    int _deviceFrequency = 0;
    std::uint16_t _deviceFormat = 0;
    int _deviceChannels = 0;
    std::unordered_map<std::uint64_t, Chunk> _chunks;
    std::map<engine::VoiceId, int> _voiceChannels;
    std::vector<engine::VoiceId> _channelOwners;  // per mixer channel: the voice last started on it
    engine::VoiceId _nextVoice = 1;
    engine::SilentAudioBackend _silent;  // stands in when no device could be opened
};

}  // namespace platform
