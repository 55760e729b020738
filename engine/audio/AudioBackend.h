#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// A playing instance of a clip, named by the backend; 0 is none. Ids are
// never reused within a run, so a stale id is simply no longer active.
using VoiceId = std::uint64_t;

// Where sound goes: a mixer with a device, or a silent stand-in. Audio
// sources are its only callers (through AudioSystem). Volumes are linear in
// [0, 1]; out-of-range values are clamped. Operations on an unknown or
// finished voice do nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts clip now at volume; a looping voice repeats until stopped.
    // Returns 0 when nothing could be started (no clip, no free voice).
    virtual VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // True from Play until the voice ends or is stopped (paused voices are active).
    virtual bool IsActive(VoiceId voice) const = 0;
    // Once a frame with the real (unscaled) frame time.
    virtual void Update(float /*realDeltaTime*/) {}
};

}  // namespace engine
