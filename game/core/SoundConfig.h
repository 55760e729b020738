#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/ConfigTypes.h"
#include "game/core/TypeSound.h"

namespace game {

// A music track: several entries may share a name; asking for the name
// picks one of them.
struct Bgm {
    std::string name;
    AudioClipId track;
};

// The clip of one sound effect.
class Sfx {
public:
    Sfx() = default;
    Sfx(TypeSound type, AudioClipId clip) : typeSound(type), _audioClip(std::move(clip)) {}

    TypeSound typeSound = TypeSound::Button;

    const AudioClipId& Audioclip() const { return _audioClip; }
    void SetAudioclip(AudioClipId clip) { _audioClip = std::move(clip); }

private:
    AudioClipId _audioClip;
};

// The audio data: music tracks by name, one clip per sound type, volumes.
// A loaded configuration holds each TypeSound at most once and a Button clip.
class SoundConfig {
public:
    std::vector<Bgm> listBgm;
    std::vector<Sfx> listSfx;
    float volumeBgm = 0.5f;
    float volumeSfx = 1.0f;

    // The clip of type; a type without a clip gets the Button clip; null
    // only when not even Button has one. Builds the look-up on first use.
    const AudioClipId* GetAudio(TypeSound type);
    // Forgets the look-up (after listSfx changed).
    void ResetCache();

private:
    std::map<TypeSound, AudioClipId> _dictAudioClip;
};

}  // namespace game
