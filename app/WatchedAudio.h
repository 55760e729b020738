#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

// The sound of a watched replay: the frames played through fast while
// seeking are not drawn (RenderSystem::picturesWanted is off for them), and
// not heard either. Their voices start silent and get their volume once the
// frames are watched again, so a tune started during a seek plays on. The
// run sees the same voices either way.
class WatchedAudio final : public engine::AudioBackend {
public:
    WatchedAudio(engine::World& world, std::unique_ptr<engine::AudioBackend> speaker)
        : _world(world), _speaker(std::move(speaker)) {}

    engine::VoiceId Play(const engine::AudioClipPtr& clip, float volume, bool loop) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void Pause(engine::VoiceId voice) override { _speaker->Pause(voice); }
    void Resume(engine::VoiceId voice) override { _speaker->Resume(voice); }
    void Stop(engine::VoiceId voice) override;
    bool IsActive(engine::VoiceId voice) const override { return _speaker->IsActive(voice); }
    void Update(float realDeltaTime) override;

private:
    bool Watched() const;

    engine::World& _world;
    std::unique_ptr<engine::AudioBackend> _speaker;
    std::map<engine::VoiceId, float> _volumes;  // what the run asked of its active voices
    bool _wasWatched = true;
};

}  // namespace app
