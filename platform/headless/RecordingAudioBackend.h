#pragma once

#include <string>
#include <vector>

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

    const std::vector<Played>& played() const { return _played; }
    // How many voices of the clip named name have been started.
    int CountPlayed(const std::string& name) const;
    void ClearLog() { _played.clear(); }

private:
    std::vector<Played> _played;
};

}  // namespace platform
