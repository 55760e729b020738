/*
 * Plays one main clip and overlapping one-shots through the backend of the world's AudioSystem.
 * The main voice is held as an id, with 0 for none, and each one-shot as an id with its own volume
 * scale. Volume and mute changes go to all held voices through ApplyVolume. A voice that ends by
 * itself leaves its id behind, so isPlaying asks the backend and ForgetEndedOneShots prunes the
 * list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioBackend* AudioSource::Backend() const {
    return &world().System<AudioSystem>().backend();
}

float AudioSource::EffectiveVolume(float scale) const {
    // Volume 0.5 with a scale of 1.5 gives 0.75; with a scale of 3 it stops at 1.
    return _mute ? 0.0f : std::clamp(_volume * scale, 0.0f, 1.0f);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves its voice playing; a different clip stops it and does not
    // start by itself.
    if (clip == _clip)
        return;
    if (_voice) {
        Backend()->Stop(_voice);
        _voice = 0;
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioBackend* backend = Backend();
    if (_voice)
        backend->SetVolume(_voice, EffectiveVolume(1));
    for (const OneShot& shot : _oneShots)
        backend->SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a disabled audio source on \"" + gameObject().name + "\"");
        return;
    }
    AudioBackend* backend = Backend();
    if (_voice)
        backend->Stop(_voice);
    // Starts from the beginning even if the clip was already playing. The voice takes the loop
    // flag as it is now, and stays 0 without a clip or when the backend starts nothing.
    _voice = _clip ? backend->Play(_clip, EffectiveVolume(1), loop) : 0;
    _paused = false;
}

// Ends only the main voice; one-shots are left as they are.
void AudioSource::Stop() {
    if (_voice)
        Backend()->Stop(_voice);
    _voice = 0;
    _paused = false;
}

void AudioSource::Pause() {
    AudioBackend* backend = Backend();
    if (_voice)
        backend->Pause(_voice);
    for (const OneShot& shot : _oneShots)
        backend->Pause(shot.voice);
    _paused = true;
}

void AudioSource::UnPause() {
    AudioBackend* backend = Backend();
    if (_voice)
        backend->Resume(_voice);
    for (const OneShot& shot : _oneShots)
        backend->Resume(shot.voice);
    _paused = false;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip)
        return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a disabled audio source on \"" + gameObject().name + "\"");
        return;
    }
    // Pruning before each new shot keeps the list from growing with ended voices.
    ForgetEndedOneShots();
    const float scale = std::max(volumeScale, 0.0f);
    // The scale is stored rather than the resulting volume, so that ApplyVolume can work out the
    // volume again after a change or a mute.
    if (VoiceId voice = Backend()->Play(clip, EffectiveVolume(scale), false))
        _oneShots.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
    return _voice && !_paused && Backend()->IsActive(_voice);
}

void AudioSource::ForgetEndedOneShots() {
    AudioBackend* backend = Backend();
    std::erase_if(_oneShots, [backend](const OneShot& shot) { return !backend->IsActive(shot.voice); });
}

// Runs on each enable, and OnDisable has dropped the old voice, so the clip starts over instead of
// resuming.
void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    AudioBackend* backend = Backend();
    if (_voice)
        backend->Stop(_voice);
    for (const OneShot& shot : _oneShots)
        backend->Stop(shot.voice);
    _voice = 0;
    _paused = false;
    _oneShots.clear();
}

}  // namespace engine
