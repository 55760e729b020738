/*
 * Looks up the clip for a sound effect through a map built from listSfx on demand.
 */
#include "game/core/SoundConfig.h"

namespace game {

const AudioClipId* SoundConfig::GetAudio(TypeSound type) {
    if (_dictAudioClip.empty()) {
        // emplace keeps the first entry when listSfx repeats a type; later ones are ignored.
        for (const Sfx& sfx : listSfx)
            _dictAudioClip.emplace(sfx.typeSound, sfx.Audioclip());
    }
    if (auto found = _dictAudioClip.find(type); found != _dictAudioClip.end())
        return &found->second;
    if (auto button = _dictAudioClip.find(TypeSound::Button); button != _dictAudioClip.end())
        return &button->second;
    return nullptr;
}

void SoundConfig::ResetCache() {
    if (!_dictAudioClip.empty())
        _dictAudioClip.clear();
}

}  // namespace game
