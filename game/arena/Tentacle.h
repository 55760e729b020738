#pragma once

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Animator;
}

namespace game {

// A decorative tentacle: each one picks its own motion ("Tentacle" 0...3)
// and a slow playback speed (0.1...0.15) when it starts, so no two move alike.
class Tentacle : public GameBehaviour {
public:
    void Start() override;

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
