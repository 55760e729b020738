#pragma once

#include "engine/core/Object.h"
#include "game/core/GameData.h"
#include "game/core/Singleton.h"

namespace game {

class SkinManager;

// The figure the shop shows: a character in the skin being looked at, idle
// or dancing.
class PlayerPreview : public Singleton<PlayerPreview> {
public:
    engine::Ref<SkinManager> skinManager;

    // Shows the skin, keeping the current animation values.
    void SetSkin(Skin skin);
    // Plays "Idle" / "Salsa Dancing" at once.
    void Idle();
    void Dance();

private:
    void Play(const char* state);
};

}  // namespace game
