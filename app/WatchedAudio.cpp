/*
 * Forwards sound to the speaker, at volume 0 while frames are not watched, and keeps the volumes
 * the run asked for. Update restores or mutes the active voices when the watched state changes.
 */
#include "app/WatchedAudio.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace app {

engine::VoiceId WatchedAudio::Play(const engine::AudioClipPtr& clip, float volume, bool loop) {
    const engine::VoiceId voice = _speaker->Play(clip, Watched() ? volume : 0, loop);
    if (voice != 0)
        _volumes[voice] = volume;
    return voice;
}

void WatchedAudio::SetVolume(engine::VoiceId voice, float volume) {
    _volumes[voice] = volume;
    _speaker->SetVolume(voice, Watched() ? volume : 0);
}

void WatchedAudio::Stop(engine::VoiceId voice) {
    _volumes.erase(voice);
    _speaker->Stop(voice);
}

void WatchedAudio::Update(float realDeltaTime) {
    const bool watched = Watched();
    for (auto entry = _volumes.begin(); entry != _volumes.end();) {
        // Voices that ended by themselves leave the map here; erase hands back the next entry, so
        // the loop does not advance twice.
        if (!_speaker->IsActive(entry->first)) {
            entry = _volumes.erase(entry);
            continue;
        }
        if (watched != _wasWatched)
            _speaker->SetVolume(entry->first, watched ? entry->second : 0);
        ++entry;
    }
    _wasWatched = watched;
    _speaker->Update(realDeltaTime);
}

bool WatchedAudio::Watched() const {
    const auto* render = _world.FindSystem<engine::RenderSystem>();
    // Without a render system the sound counts as watched.
    return !render || render->picturesWanted();
}

}  // namespace app
