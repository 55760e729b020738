#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/TypeSound.h"

namespace game {

// The game's sound effects, made by the synthesiser at start-up: a clip for
// every TypeSound except None, named after the constant ("Punch1"). Each
// effect draws its noise from its own fixed seed, so every run (and every
// machine) hears the same samples.
class SoundEffects {
public:
    // The clip of type; null for None or a value outside the enumeration.
    static engine::AudioClipPtr Synthesise(TypeSound type);
    // Every effect, in enumeration order.
    static std::vector<engine::AudioClipPtr> SynthesiseAll();
};

}  // namespace game
