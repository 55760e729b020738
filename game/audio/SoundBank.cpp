#include "game/audio/SoundBank.h"

#include "game/audio/BackgroundMusic.h"
#include "game/audio/SoundEffects.h"

namespace game {

SoundBank::SoundBank() {
    for (const engine::AudioClipPtr& clip : SoundEffects::SynthesiseAll())
        _clips.emplace(clip->name(), clip);
    _clips.emplace(BackgroundMusic::kTrackName, BackgroundMusic::Synthesise());
}

const SoundBank& SoundBank::Shared() {
    static const SoundBank bank;
    return bank;
}

engine::AudioClipPtr SoundBank::Find(std::string_view name) const {
    auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : found->second;
}

}  // namespace game
