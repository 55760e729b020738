#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// A component that plays sound through the world's AudioSystem: one main
// voice (Play, Stop, Pause) for its clip, plus any number of one-shots laid
// on top (PlayOneShot). The source's volume and mute apply to every voice it
// has, including one-shots already playing. Disabling or destroying the
// component stops all of them. Playing on an inactive source is refused with
// a warning.
class AudioSource : public Component {
public:
    AudioClipPtr clip() const { return _clip; }
    // Changing the clip stops the main voice (one-shots play on).
    void SetClip(AudioClipPtr clip);
    // Linear, clamped to [0, 1].
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    // Applies to the next Play.
    bool loop = false;
    // Play when the component is enabled.
    bool playOnAwake = false;

    // Starts the clip from its beginning, replacing the main voice.
    void Play();
    void Stop();
    // Pauses and resumes every voice of the source.
    void Pause();
    void UnPause();
    // Plays clip once over whatever plays, at volume x volumeScale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    // The main voice is playing (not paused, not ended).
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioBackend* Backend() const;
    float EffectiveVolume(float scale) const;
    void ApplyVolume();
    void ForgetEndedOneShots();

    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    AudioClipPtr _clip;
    float _volume = 1;
    bool _mute = false;
    bool _paused = false;
    VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
